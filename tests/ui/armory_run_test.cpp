// The armory over the whole game, played by scripted taps: a card levelled to its cap and ranked
// up with its copy, a quick upgrade, the necromancer ranked up with a picked card, a hood worn from
// the necromancer's equipment, upgraded with a robe's dust, then with owned dust tapped in, and
// rerolled for Blood; a consumable used on the bag screen; a restart keeps bags and balances.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/patch/PatchManager.h"
#include "economy/IdleManager.h"
#include "engine/ui/RectTransform.h"
#include "inventory/ArmoryEquipmentPooledView.h"
#include "inventory/ArmoryMinionCardPooledView.h"
#include "inventory/BagObject.h"
#include "inventory/ConsumablePopupView.h"
#include "inventory/EquippedEquipmentButton.h"
#include "inventory/FodderEquipmentPooledView.h"
#include "inventory/FodderMinionCardView.h"
#include "inventory/InventoryManager.h"
#include "inventory/InventoryPooledDataProvider.h"
#include "inventory/InventoryView.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/MiscObject.h"
#include "inventory/QuickUpgradeManager.h"
#include "inventory/QuickUpgradeMinionCardButton.h"
#include "inventory/UpgradeMinionCardButton.h"
#include "tests/ui/home_fixture.h"

namespace dusk::test {
namespace {

// Drives the running game with script lines and, after the steps, checks the model behind the
// screens. The fixture turns object paths and pooled rows into taps; the test seeds bags and
// balances through InventoryManager and IdleManager and reads the results back from the same
// managers. The steps form one chain: card counts, dust and currencies carry over from one step to
// the next, so changing a seeded item or the order shifts later expectations. At the end bags and
// balances are copied out, the engine is reset and started again, and the copies are compared with
// what the second start holds.
const std::string kArmory = "HomeCanvas/Pages/Content/ArmoryPage";
const std::string kUpgrade = "HomeCanvas/Armory/ArmoryUpgradeView";
const std::string kEquipment = "HomeCanvas/Armory/EquipmentViewPopup/Window";
const std::string kPieces = "HomeCanvas/Armory/EquipmentListPopup/Window/Pieces";
const std::string kBag = "HomeCanvas/InventoryScreen/Bag Screen";

class ArmoryRun : public GameRunTest {
  protected:
    void Tap(const std::string& path) { Play("tap-object " + path); }
    // Pooled rows share their names: a tap at the first row's centre.
    template <class Row>
    void TapFirst(const std::string& list) {
        const auto rows = Object(list).GetComponentsInChildren<Row>(false);
        // ASSERT_FALSE returns from the function it stands in, which is why this helper returns
        // void. On an empty list it records the failure and sends no tap.
        ASSERT_FALSE(rows.empty()) << "no row in " << list;
        const engine::Vec2 c =
            engine::Screen::ToPixel(engine::ui::RectOf(rows.front()->object()).ScreenCenter());
        // The script line carries whole pixels: the cast drops the fraction, so a centre at 540.7
        // is tapped at 540.
        Play("tap " + std::to_string(static_cast<int>(c.x)) + " " +
             std::to_string(static_cast<int>(c.y)));
    }
    // An item without a slot in the bag counts as 0, so using up the last one can still be
    // compared.
    static int Held(BagObject* bag, const std::string& id) {
        auto slot = bag->GetBagSlot(id);
        return slot ? slot->Amount : 0;
    }
    using Snapshot = std::map<std::string, std::tuple<int, int, int, std::vector<ItemStat>>>;
    // Copies amount, rank, level and stats out as plain values, so a comparison after a restart
    // needs no object of the first run. The bag's name is part of the key because a worn piece can
    // sit in two bags under one ID; two slots of one bag with the same ID would overwrite each
    // other. The necromancer's bag is not among the bags read.
    static Snapshot Owned() {
        Snapshot out;
        for (BagObject* bag : {InventoryManager::CardsBag(), InventoryManager::EquipmentBag(),
                               InventoryManager::EquippedBag(), InventoryManager::MiscBag()})
            for (const auto& s : bag->Slots())
                if (s->Item && !s->IsPlaceholder())
                    out[bag->name + "/" + s->Item->ID] = {s->Amount, s->Item->Rank, s->Item->Level,
                                                          s->Item->Stats};
        return out;
    }
};

TEST_F(ArmoryRun, UpgradesHoodDustRerollConsumableAndARestartKeepsThem) {
    Start(true);
    PatchManager::PatchRewardClaimed();  // the thanks for updating would cover the pages
    // Rank 1 caps at level 10, so starting at 9 lets a single tap on LevelUp reach the cap. The
    // second Zombie is the copy that the rank-up consumes.
    auto card = InventoryManager::AddCardAndReturnItem(GeneratorType::Zombie, 1, 9);
    InventoryManager::AddCardAndReturnItem(GeneratorType::Zombie, 1, 1);
    for (int i = 0; i < 2; ++i) InventoryManager::AddCard(GeneratorType::Skeleton, 1, 1);
    InventoryManager::AddCard(GeneratorType::Ghost, 1, 1);
    InventoryManager::AddEquipment(EquipmentType::Head, 1, 1);
    InventoryManager::AddEquipment(EquipmentType::Body, 5, 1);  // worth 20 dust
    auto* draught =
        dynamic_cast<MiscObject*>(InventoryManager::MiscDatabase()->Find("Nether Draught"));
    ASSERT_NE(draught, nullptr) << "the misc database has its consumable";
    ASSERT_TRUE(draught->Consumable);
    ASSERT_TRUE(InventoryManager::AddMisc(*draught, 3, 1, 1));
    // Adding the difference sets the balance to exactly 10000 whatever the start gave; the next
    // line does the same for 100 Blood, which the reroll check relies on.
    IdleManager::AddSoftCurrency(10000 - IdleManager::SoftCurrency());
    IdleManager::AddPremiumCurrency(100 - IdleManager::PremiumCurrency(), 0);
    RunFor(0.2);

    // A card to its cap, then its rank with the copy.
    Tap("HomeCanvas/Menu/ArmoryTab");
    Tap(kArmory + "/MinionPanel/Collection");
    TapFirst<ArmoryMinionCardPooledView>("HomeCanvas/Armory/Collection/ArmoryCards/Cards");
    ASSERT_TRUE(Object(kUpgrade).activeInTree());
    RunFor(0.1);
    SaveShot("armory_upgrade_view.png");
    const double nether = IdleManager::SoftCurrency();
    Tap(kUpgrade + "/LevelUp");
    EXPECT_EQ(card->Level, 10);
    EXPECT_LT(IdleManager::SoftCurrency(), nether);
    Tap(kUpgrade + "/RankUp");
    EXPECT_EQ(card->Rank, 2);
    // Five cards were added above and the game began with one, which makes 6; the rank-up consumed
    // the Zombie copy, leaving 5.
    EXPECT_EQ(InventoryManager::CardsBag()->Count(), 5)
        << "the copy fed the rank (and the first card)";
    Tap(kUpgrade + "/Back");
    Tap("HomeCanvas/Armory/Collection/ArmoryCards/Back");

    // The quick upgrade of rank 2: the two skeletons make one.
    auto skeletons = [](int rank) {
        // Counts by card index and rank together; the comparison adds 1 for a match and 0
        // otherwise. The rank has to be part of it, since the upgrade turns one rank into the
        // next.
        int n = 0;
        for (const auto& item : InventoryManager::CardsBag()->Items())
            n += item->Index == InventoryManager::CardsLookup().at(GeneratorType::Skeleton) &&
                 item->Rank == rank;
        return n;
    };
    // The manager prepares its upgrades over several frames, so the popup is opened once it
    // reports ready; the limit makes a scan that never ends fail the test.
    ASSERT_TRUE(RunUntil([] { return QuickUpgradeManager::IsReady(); }, 600));
    Tap(kArmory + "/MinionPanel/QuickUpgrade");
    Tap(kArmory + "/MinionPanel/RankChips/Rank2");
    // A requirement card lists the copy it would consume in the fodder popup.
    ASSERT_TRUE(RunUntil(
        [this] {
            return !Object("HomeCanvas/Armory/QuickUpgradePopup/Window/Rows")
                        .GetComponentsInChildren<QuickUpgradeMinionCardButton>(false)
                        .empty();
        },
        60));
    TapFirst<QuickUpgradeMinionCardButton>("HomeCanvas/Armory/QuickUpgradePopup/Window/Rows");
    const std::string fodder = "HomeCanvas/Armory/FodderSelectionPopup/Window";
    ASSERT_TRUE(Object(fodder).activeInTree());
    // The popup's own bag is read rather than its cells, so the check covers what would be
    // consumed, not how it is drawn.
    BagObject* listed = Get<InventoryPooledDataProvider>(fodder).GetBag();
    ASSERT_NE(listed, nullptr);
    std::vector<int> listedIndices;
    for (const auto& item : listed->Items()) listedIndices.push_back(item->Index);
    // The braces build a list of one element holding the Skeleton's index. The list must match
    // exactly: one Skeleton is the card being raised and the other its fodder, with no Zombie or
    // Ghost beside it.
    EXPECT_EQ(listedIndices,
              std::vector<int>{InventoryManager::CardsLookup().at(GeneratorType::Skeleton)});
    SaveShot("armory_fodder_selection.png");
    Tap(fodder + "/Close");
    EXPECT_FALSE(Object(fodder).activeInTree());
    Tap("HomeCanvas/Armory/QuickUpgradePopup/Window/Upgrade");
    EXPECT_EQ(skeletons(2), 1);
    EXPECT_EQ(skeletons(1), 0);
    // Close is tapped just when the window is still shown, so the test holds whether or not the
    // popup shuts itself after the upgrade. Left open, it could take the taps that follow.
    if (Object("HomeCanvas/Armory/QuickUpgradePopup/Window").activeInTree())
        Tap("HomeCanvas/Armory/QuickUpgradePopup/Window/Close");

    // The necromancer's rank with the ghost, picked in the fodder popup.
    const std::string necro = "HomeCanvas/Armory/ArmoryNecromancerView";
    auto necromancer = InventoryManager::NecromancerBag()->GetItem("battle-necromancer");
    ASSERT_NE(necromancer, nullptr);
    // The starting rank is read instead of assumed, so the later check is for one step up from
    // wherever the necromancer begins.
    const int rank = necromancer->Rank;
    Tap(kArmory + "/NecromancerTab");
    Tap(kArmory + "/NecromancerPanel/Upgrade");
    TapFirst<UpgradeMinionCardButton>(necro + "/Requirements");
    TapFirst<FodderMinionCardView>(necro + "/MinionFodderPopup/Window/Cards");
    RunFor(0.1);
    SaveShot("armory_necromancer_fodder.png");
    Tap(necro + "/MinionFodderPopup/Window/Done");
    Tap(necro + "/RankUp");
    EXPECT_EQ(necromancer->Rank, rank + 1);
    // The count goes from 5 to 4 when two Skeletons become one, and to 3 when the Ghost is
    // consumed.
    EXPECT_EQ(InventoryManager::CardsBag()->Count(), 3) << "the ghost went into the rank";
    Tap(necro + "/Back");

    // The hood from the necromancer's equipment: worn, fed the robe, rerolled for Blood.
    Tap(kArmory + "/NecromancerPanel/Equipment");
    std::shared_ptr<Item> hood;
    // The hood is recognised by its rank: it was added at rank 1 and the robe at rank 5. This has
    // to run before the upgrades below change the hood's rank.
    for (const auto& s : InventoryManager::EquipmentBag()->Slots())
        if (s->Item && s->Item->Rank == 1) hood = s->Item;
    ASSERT_NE(hood, nullptr);
    // The list shows the robe (rank 5) first: the hood is its second row.
    const auto rows = Object(kPieces).GetComponentsInChildren<ArmoryEquipmentPooledView>(false);
    ASSERT_EQ(rows.size(), 2u);
    // Rows are matched by the item they hold, not by position, so the tap finds the hood even if
    // the sorting changes.
    for (auto* row : rows)
        if (row->Slot() && row->Slot()->Item == hood) {
            const engine::Vec2 c =
                engine::Screen::ToPixel(engine::ui::RectOf(row->object()).ScreenCenter());
            Play("tap " + std::to_string(static_cast<int>(c.x)) + " " +
                 std::to_string(static_cast<int>(c.y)));
        }
    ASSERT_TRUE(Object(kEquipment).activeInTree());
    Tap(kEquipment + "/Equip");
    EXPECT_TRUE(InventoryManager::EquippedBag()->ContainsItem(*hood));
    TapFirst<FodderEquipmentPooledView>(kEquipment + "/Upgrade/Fodder");
    // Read after the robe is picked but before the upgrade is paid, so this is the base that both
    // dust checks below add to.
    const int dust = InventoryManager::MiscBagCurrency()->Amount(CurrencyType::Dust);
    Tap(kEquipment + "/Upgrade/UpgradeButton");
    EXPECT_EQ(hood->Rank, 2);
    EXPECT_EQ(InventoryManager::MiscBagCurrency()->Amount(CurrencyType::Dust), dust + 5)
        << "the robe's 20 less the step's 15";
    // Two pieces less the robe leave one, the hood: wearing it does not take it out of the
    // equipment bag.
    EXPECT_EQ(InventoryManager::EquipmentBag()->Count(), 1);
    // The next rank with owned dust, poured in tap by tap.
    InventoryManager::AddCurrency(CurrencyType::Dust, 25);
    RunFor(0.1);
    std::string taps;
    // The owned dust is now dust + 5 + 25, that is dust + 30. The step takes 20 of it, which gives
    // the dust + 10 expected below. Joining the taps into one script plays them in a single call.
    for (int i = 0; i < 20; ++i) taps += "tap-object " + kEquipment + "/Upgrade/Dust/Plus\n";
    Play(taps);
    Tap(kEquipment + "/Upgrade/UpgradeButton");
    EXPECT_EQ(hood->Rank, 3);
    EXPECT_EQ(InventoryManager::MiscBagCurrency()->Amount(CurrencyType::Dust), dust + 10)
        << "20 of the owned 30 paid the step";
    // A copy, not a reference: the reroll changes the hood's own stats, and a reference would
    // compare them with themselves.
    const auto stats = hood->Stats;
    Tap(kEquipment + "/Reroll/Premium");
    EXPECT_NE(hood->Stats, stats);
    // Of the 100 Blood set at the start the reroll took 50.
    EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency(), 50);
    Tap(kEquipment + "/Close");
    Tap("HomeCanvas/Armory/EquipmentListPopup/Window/Close");
    RunFor(0.2);
    auto* worn = Object(kArmory + "/NecromancerPanel/HeadSlot")
                     .GetComponentInChildren<EquippedEquipmentButton>();
    ASSERT_NE(worn, nullptr);
    ASSERT_NE(worn->Slot, nullptr);
    EXPECT_EQ(worn->Slot->Item, hood) << "the worn slot shows the hood";

    // The draughts on the bag screen.
    Tap(kArmory + "/BagButton");
    Tap(kBag + "/Tabs/MiscTab");
    const auto tiles = Object(kBag + "/Misc").GetComponentsInChildren<InventoryPooledView>(false);
    // Tiles may have no slot or an empty one, so both are tested before the ID is read.
    for (auto* tile : tiles)
        if (tile->Slot() && tile->Slot()->Item && tile->Slot()->Item->ID == draught->ID) {
            const engine::Vec2 c =
                engine::Screen::ToPixel(engine::ui::RectOf(tile->object()).ScreenCenter());
            Play("tap " + std::to_string(static_cast<int>(c.x)) + " " +
                 std::to_string(static_cast<int>(c.y)));
        }
    InventoryView* view = InventoryManager::Instance()->inventoryView.get();
    ASSERT_NE(view, nullptr);
    ConsumablePopupView& popup = *view->ConsumablePopupView;
    ASSERT_TRUE(popup.object().activeInTree()) << "the draught opens its popup";
    const double before = IdleManager::SoftCurrency();
    const int held = Held(InventoryManager::MiscBag(), draught->ID);
    Tap(popup.object().Path() + "/Buttons/Use");
    EXPECT_EQ(Held(InventoryManager::MiscBag(), draught->ID), held - 1);
    // The amount gained is not pinned; the check just rules out that using the draught costs
    // Nether.
    EXPECT_GE(IdleManager::SoftCurrency(), before);
    if (popup.object().activeInTree()) Tap(popup.object().Path() + "/Close");
    Tap(kBag + "/Close");

    // Taken after the last tap and before the wait, so nothing may alter bags or balances during
    // those seconds.
    const Snapshot owned = Owned();
    const auto balances = Balances();
    RunFor(3);  // the save pump writes the bags
    engine::Engine::Get().Reset();
    // Started with false, unlike the first start, so that the saved state is kept and can be
    // compared.
    Start(false);
    EXPECT_EQ(Owned(), owned);
    EXPECT_EQ(Balances(), balances);
}

}  // namespace
}  // namespace dusk::test
