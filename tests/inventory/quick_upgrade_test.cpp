// The quick-upgrade scan (which cards it finds and what it reserves), the dialog's list and
// badge, and the upgrade press.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/components/FloatingText.h"
#include "core/events/EventManager.h"
#include "economy/IdleManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "inventory/QuickUpgradeButton.h"
#include "inventory/QuickUpgradeManager.h"
#include "inventory/QuickUpgradeNotificationView.h"
#include "inventory/QuickUpgradePooledData.h"
#include "inventory/QuickUpgradePooledDataProvider.h"
#include "inventory/QuickUpgradePopupView.h"
#include "inventory/RecyclingScrollList.h"
#include "tests/inventory/InventoryFixture.h"

namespace dusk::test {
namespace {

// Rank 1 takes one copy of rank 1, rank 2 one "any" card of rank 2; rank 3 has no row.
constexpr const char* kSteps = R"({"useRemote": false, "data": {"baseLevelUpgradeCost": 10,
  "levelUpgradeCostGrowth": 2, "maxLevel": [10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120,
  130, 140, 150], "levelGateCost": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15],
  "rankUpRequirements": [{"data": [{"Type": 1, "Rank": 1, "Amount": 1}]},
                         {"data": [{"Type": 0, "Rank": 2, "Amount": 1}]}]}})";

// Fixture for the quick-upgrade tests. A test makes cards with Card, whose order fixes which copy
// pays for which, then Scan puts them into the bag and runs frames until the results are ready.
// Found and Reserved read those results from the manager's static lists, and Dialog opens the
// popup over them, so it belongs after Scan.
class QuickUpgradeTest : public InventoryTest {
  protected:
    void SetUp() override {
        InventoryTest::SetUp();
        // Found cards are looked up in the fodder map by ID, so two Ghosts sharing one database ID
        // would share one entry. The IDs are cleared before any card is created.
        for (auto& d : assets.cards->Items) d->ID.clear();  // each card its own item
        assets.minionUpgrade->Bind(kSteps);
        inventory = &Start();
        engine::Scenes::Active()->CreateObject("IdleManager").AddComponent<IdleManager>();
        manager = &engine::Scenes::Active()
                       ->CreateObject("QuickUpgrade")
                       .AddComponent<QuickUpgradeManager>();
    }
    // Only makes the card and notes it in the order list; it reaches the bag when Scan runs.
    std::shared_ptr<Item> Card(const char* name, int rank, int level = 1, bool locked = false) {
        auto card = assets.cards->Find(name)->CreateItem(rank, level);
        card->Locked = locked;
        order.push_back(card);
        return card;
    }
    // Puts the cards into the bag in the order made (sorting off) and lets the scan end.
    void Scan() {
        // With sorting on, the bag could reorder the cards by rank or level, and the tests that
        // expect the first copy to reserve the last would lose their meaning.
        inventory->cardsBag->IgnoreSorting = true;
        for (const auto& c : order) inventory->cardsBag->AddItem(c, 1, true);
        // The adds above are silent, so this one call announces the whole batch.
        inventory->cardsBag->ItemsChanged();
        // The frame budget grows with the number of cards, with three to spare: four cards get
        // seven frames.
        RunFrames(static_cast<int>(order.size()) + 3);
        ASSERT_TRUE(QuickUpgradeManager::IsReady());
    }
    // Compares pointers, not contents, so two equal Ghosts are told apart.
    bool Found(const std::shared_ptr<Item>& c) const {
        const auto& cards = QuickUpgradeManager::Cards();
        return std::find(cards.begin(), cards.end(), c) != cards.end();
    }
    // Returns an empty list both for a card with no fodder entry and for one whose entry holds
    // nothing. Tests check Found first to tell the two apart.
    std::vector<std::shared_ptr<Item>> Reserved(const std::shared_ptr<Item>& c) const {
        std::vector<std::shared_ptr<Item>> out;
        auto it = QuickUpgradeManager::Fodder().find(c->ID);
        if (it != QuickUpgradeManager::Fodder().end())
            for (const auto& i : it->second->Items()) out.push_back(i);
        return out;
    }
    // The rank is the one the cards would reach, not the one they have: Dialog(2) lists cards now
    // at rank 1.
    QuickUpgradePopupView& Dialog(int rank) {
        engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Dialog");
        // The object stays inactive while it is put together, so the provider has its scroll list
        // before the popup is enabled.
        o.SetActive(false);
        o.AddComponent<QuickUpgradePooledDataProvider>().ScrollList =
            &o.AddComponent<RecyclingScrollList>();
        auto& popup = o.AddComponent<QuickUpgradePopupView>();
        popup.Enable(rank);
        RunFrames(1);
        return popup;
    }
    static QuickUpgradePooledDataProvider& Provider(QuickUpgradePopupView& p) {
        return *p.GetComponent<QuickUpgradePooledDataProvider>();
    }

    InventoryManager* inventory = nullptr;
    QuickUpgradeManager* manager = nullptr;
    // Shared ownership keeps a card readable after the bag drops it. Scan does not empty the list,
    // so a second Scan in one test would add the same cards again.
    std::vector<std::shared_ptr<Item>> order;
};

// A press while the scan runs raises a "Processing" notice over the button that rises, fades and
// goes by itself.
TEST_F(QuickUpgradeTest, APressDuringTheScanRaisesARisingProcessingNotice) {
    engine::Prefabs::Register("TestProcessingNotice", [](engine::SceneObject& root) {
        // A size of 20 differs from the 36 expected below, which shows that the press sets the
        // font size itself.
        root.CreateChild("Text").AddComponent<engine::ui::Label>().fontSize = 20;
        auto& floating = root.AddComponent<FloatingText>();
        floating.duration = 1;
        floating.height = 40;
    });
    engine::SceneObject& canvas = engine::Scenes::Active()->CreateObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    auto& button = canvas.CreateChild("QuickUpgrade").AddComponent<QuickUpgradeButton>();
    button.FloatingText = "TestProcessingNotice";
    ASSERT_FALSE(QuickUpgradeManager::IsReady()) << "the first scan has not ended";
    button.PressedButton();
    RunFrames(1);
    auto* notice = engine::Engine::FindObjectOfType<FloatingText>();
    ASSERT_NE(notice, nullptr);
    const auto* label = notice->object().GetComponentInChildren<engine::ui::Label>();
    EXPECT_EQ(label->text, "Processing");
    EXPECT_EQ(label->fontSize, 36);
    const float y = notice->transform().localPosition().y;
    RunFrames(30);
    EXPECT_GT(notice->transform().localPosition().y, y) << "it rises";
    EXPECT_LT(label->color.a, 1) << "and fades";
    RunFrames(60);
    // Searches afresh, because the earlier pointer is no longer valid once the notice has gone.
    EXPECT_EQ(engine::Engine::FindObjectOfType<FloatingText>(), nullptr) << "gone after its second";
}

TEST_F(QuickUpgradeTest, OnlyUnlockedCardsBelowTheirLastProcessedRankAreFound) {
    // The cards of rank 10 and 15 come in pairs, so a lack of copies cannot be why they are passed
    // over.
    auto rank10 = Card("Ghost", 10);
    Card("Ghost", 10);
    auto rank15 = Card("Drinker", 15);
    Card("Drinker", 15);
    // Rank 3 has no cost row, so an ordinary unlocked card here would be found with nothing to
    // pay. The generic and the locked card are therefore refused for what they are, not for their
    // price.
    auto generic = Card("Generic", 3);
    auto locked = Card("Wraith", 3, 1, true);
    auto lockedFodder = Card("Zombie", 1, 1, true);
    auto zombie = Card("Zombie", 1);
    Scan();
    EXPECT_FALSE(Found(rank10)) << "11 is no processed rank";
    EXPECT_FALSE(Found(rank15));
    EXPECT_FALSE(Found(generic)) << "the generic card is never a target";
    EXPECT_FALSE(Found(locked));
    EXPECT_FALSE(Found(zombie)) << "its only copy is locked, and locked cards are never fodder";
    EXPECT_FALSE(Found(lockedFodder));
}

TEST_F(QuickUpgradeTest, TheFirstCopyReservesTheLastAndUnspecificRowsTakeCopiesToo) {
    // Four copies make two pairs, matched from both ends of the bag: the first takes the last,
    // then the second takes the third.
    auto first = Card("Ghost", 1, 9);
    auto second = Card("Ghost", 1, 7);
    auto third = Card("Ghost", 1, 5);
    auto last = Card("Ghost", 1, 1);
    // Rank 2 asks for one card of any kind, and the Zombie below has the right rank, yet neither
    // serves as payment for the other.
    auto wraith = Card("Wraith", 2);
    auto otherRank2 = Card("Zombie", 2);
    auto noRow = Card("Skeleton", 3);
    Scan();
    ASSERT_TRUE(Found(first));
    EXPECT_EQ(Reserved(first), std::vector<std::shared_ptr<Item>>{last});
    ASSERT_TRUE(Found(second));
    EXPECT_EQ(Reserved(second), std::vector<std::shared_ptr<Item>>{third});
    EXPECT_FALSE(Found(third)) << "reserved cards are no candidates";
    EXPECT_FALSE(Found(last));
    EXPECT_FALSE(Found(wraith)) << "an any-card row is still met by copies only";
    EXPECT_FALSE(Found(otherRank2));
    EXPECT_TRUE(Found(noRow));
    EXPECT_TRUE(Reserved(noRow).empty()) << "no row: found with nothing to pay";
}

TEST_F(QuickUpgradeTest, TheBadgeCountsEveryRankAndTheListOnlyItsOwn) {
    // The Ghosts give one found card, since the second is reserved as fodder, and the Skeleton
    // gives another: two in all.
    Card("Ghost", 1);
    Card("Ghost", 1);
    Card("Skeleton", 3);
    Scan();
    engine::SceneObject& badge = engine::Scenes::Active()->CreateObject("Badge");
    badge.CreateChild("Dot");
    auto& all = badge.AddComponent<QuickUpgradeNotificationView>();
    EXPECT_EQ(all.Count(), 2) << "rank 0 counts every found card";
    // Counts cards about to reach rank 4, here the Skeleton at rank 3.
    all.Rank = 4;
    EXPECT_EQ(all.Count(), 1);
    EXPECT_EQ(Provider(Dialog(2)).Data().size(), 1u);
    EXPECT_TRUE(Provider(Dialog(0)).Data().empty()) << "rank 0 lists none";
}

TEST_F(QuickUpgradeTest, APressRanksUpTheEnabledRowsAndPaysTheFodderBack) {
    auto ghost = Card("Ghost", 1);
    auto ghostFodder = Card("Ghost", 1, 5);
    auto zombie = Card("Zombie", 1);
    auto zombieFodder = Card("Zombie", 1, 3);
    Scan();
    QuickUpgradePopupView& dialog = Dialog(2);
    const auto& rows = Provider(dialog).Data();
    ASSERT_EQ(rows.size(), 2u);
    // Finds the Zombie's row by its item, so the test does not depend on row order.
    for (const auto& r : rows)
        if (static_cast<QuickUpgradePooledData&>(*r).Item == zombie)
            static_cast<QuickUpgradePooledData&>(*r).Enabled = false;
    const double nether = IdleManager::SoftCurrency();
    const int raised = Count(EventManager::MINION_RANK_INCREASED, [&] { dialog.PressedButton(); });
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(ghost->Rank, 2);
    EXPECT_EQ(zombie->Rank, 1) << "its row was switched off";
    EXPECT_FALSE(inventory->cardsBag->ContainsItem(*ghostFodder));
    EXPECT_TRUE(inventory->cardsBag->ContainsItem(*zombieFodder));
    // Levels cost 10, doubling each time, so a level 5 fodder returns 150. The switched-off Zombie
    // fodder at level 3 would have added 30, so the exact sum also shows it was left alone.
    EXPECT_DOUBLE_EQ(IdleManager::SoftCurrency() - nether, 10 + 20 + 40 + 80)
        << "the fodder's four levels come back";
    EXPECT_FALSE(dialog.isActive());
}

TEST_F(QuickUpgradeTest, ACardOrFodderGoneSinceTheScanIsSkippedWithAWarning) {
    auto gone = Card("Ghost", 1);
    Card("Ghost", 1);
    auto robbed = Card("Wraith", 1);
    auto robbedFodder = Card("Wraith", 1);
    auto kept = Card("Zombie", 1);
    Card("Zombie", 1);
    Scan();
    QuickUpgradePopupView& dialog = Dialog(2);
    ASSERT_EQ(Provider(dialog).Data().size(), 3u);
    // Taken away without telling the scan.
    inventory->cardsBag->RemoveItem(gone, 1, true);
    // Here the target stays and only its payment is gone, the reverse of the case above.
    inventory->cardsBag->RemoveItem(robbedFodder, 1, true);
    // The silent removals have not refreshed this count, so it still stands at six. After
    // UpdateCount it is three: the two cards taken here and the Zombie's fodder are gone.
    const int before = inventory->cardsBag->Count();
    // Drops earlier lines so that only warnings from the press are counted.
    engine::Log::Clear();
    dialog.PressedButton();
    EXPECT_EQ(robbed->Rank, 1) << "nothing is granted before its price is taken";
    EXPECT_EQ(kept->Rank, 2);
    int warnings = 0;
    // Both warnings carry the ID of the card to be upgraded, even where it was the fodder that had
    // gone.
    for (const auto& line : engine::Log::Recent())
        warnings += line.text == "Quick Upgrade Failed: " + gone->ID ||
                    line.text == "Quick Upgrade Failed: " + robbed->ID;
    EXPECT_EQ(warnings, 2);
    inventory->cardsBag->UpdateCount();
    EXPECT_EQ(inventory->cardsBag->Count(), before - 3) << "only the kept card's fodder went";
}

}  // namespace
}  // namespace dusk::test
