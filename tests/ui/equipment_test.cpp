// The equipment view of the armory: faces of the pieces, equipping, the dust upgrade with its
// refund and hold control, and the stat reroll by Blood and by ad.
#include <gtest/gtest.h>

#include <string>

#include "core/config/EquipmentDustConfigReference.h"
#include "core/events/EventManager.h"
#include "core/settings/SettingsManager.h"
#include "engine/Prefabs.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "inventory/BagSlot.h"
#include "inventory/EquipmentDustButton.h"
#include "inventory/EquipmentPooledView.h"
#include "inventory/EquipmentUpgradeView.h"
#include "inventory/EquipmentView.h"
#include "inventory/FodderEquipmentButton.h"
#include "inventory/InventoryPooledData.h"
#include "inventory/ItemFaces.h"
#include "inventory/ItemTilePrefabs.h"
#include "inventory/PreviewEquipmentButton.h"
#include "inventory/UpgradeEquipmentButton.h"
#include "platform/Preferences.h"
#include "scenes/EquipmentScreen.h"
#include "tests/support/LocalAds.h"
#include "tests/ui/ArmoryFixture.h"

namespace dusk::test {
namespace {

// Authored dust prices: 10, 15, 20, 30, 40, ... 820 over twenty ranks; rerolls: 3 ads a day,
// 50 Blood a stat.
class EquipmentTest : public ArmoryTest {
  protected:
    // The base set-up comes first because it provides the assets, the inventory and the armory
    // used here. Preferences are wiped so that an ad count or reset time stored earlier cannot
    // change a test. The two view pointers are only borrowed from the armory.
    void SetUp() override {
        ArmoryTest::SetUp();
        platform::Preferences::DeleteAll();
        for (auto& d : assets.equipment->Items) d->ID.clear();  // each piece its own item
        equipment = armory->EquipmentView.get();
        ASSERT_NE(equipment, nullptr);
        upgrade = equipment->upgradeView.get();
        ASSERT_NE(upgrade, nullptr);
    }
    // Rolled up to rank 15 (the test stat tables); past that a piece without stats.
    std::shared_ptr<Item> Piece(const char* name, int rank) {
        // Both ways give a single item that goes into the equipment bag. Tests keep the returned
        // pointer and compare bag contents against that same object.
        const ItemObject* definition = assets.equipment->Find(name);
        auto piece = rank <= 15 ? definition->CreateItem(rank, 1)
                                : std::make_shared<Item>(definition, rank, 1);
        inventory->equipmentBag->AddItem(piece, 1, false);
        return piece;
    }
    // The frame after showing lets the view fill its labels and buttons before a test reads them.
    void Open(const std::shared_ptr<Item>& piece) {
        armory->ShowEquipmentView(piece);
        RunFrames(1);
    }
    static int Dust() { return InventoryManager::MiscBagCurrency()->Amount(CurrencyType::Dust); }
    // There is no direct setter in use here, so the difference is added: going from 100 to 10 adds
    // -90.
    static void SetDust(int amount) {
        InventoryManager::AddCurrency(CurrencyType::Dust, amount - Dust());
    }
    static void SetBlood(double amount) {
        IdleManager::AddPremiumCurrency(amount - IdleManager::PremiumCurrency(), 0);
    }
    // Sets the dust offered for the upgrade, not the dust owned. The frame lets the view work out
    // the reachable rank and progress from it.
    void Choose(int amount) {
        upgrade->dustButton->SetAmount(static_cast<float>(amount));
        RunFrames(1);
    }
    void Feed(const std::shared_ptr<Item>& piece) {
        // This is a toggle, so it is meant to be called once for each piece. The slot passed in
        // offers one piece, whatever the size of the stack it came from.
        FodderEquipmentButton::Toggle(upgrade->FodderBag(), BagSlot(piece->ID, piece, 1));
        RunFrames(1);
    }
    std::vector<engine::ui::Toggle*> Locks() const { return equipment->RerollToggles(); }

    EquipmentView* equipment = nullptr;
    EquipmentUpgradeView* upgrade = nullptr;
};

TEST_F(EquipmentTest, FodderIsWorthHalfItsRanksPriceHeldToTheList) {
    const auto& dust =
        engine::Resources::Load<EquipmentDustConfigReference>("Config/EquipmentDustConfigReference")
            .Value();
    // The price list gives 10 for rank 1, 15 for rank 2 and 820 for rank 20. Half of these is 5,
    // 7.5 rounded up to 8, and 410. Rank 25 lies past the list and takes the last price.
    const std::pair<int, int> values[] = {{1, 5}, {2, 8}, {20, 410}, {25, 410}};
    for (auto [rank, value] : values) EXPECT_EQ(dust.Value(rank), value) << "rank " << rank;
}

TEST_F(EquipmentTest, FodderBeyondTheReachedRankPaysBackAndChosenDustBeyondItIsNotTaken) {
    auto hood = Piece("Hood", 1);
    auto robe = Piece("Robe", 5);  // worth 20
    SetDust(10);
    Open(hood);
    Feed(robe);
    Choose(3);
    EXPECT_EQ(upgrade->UpgradeRank(), 2) << "20 + 3 covers 15 but not 15 + 20";
    EXPECT_TRUE(upgrade->upgradeButton->interactable);
    // 20 from the robe and 3 chosen make 23; rank 2 takes 15 of it, which leaves 8 of the 20
    // needed for rank 3.
    EXPECT_EQ(upgrade->progressText->text, "8 / 20");
    upgrade->Upgrade();
    EXPECT_EQ(hood->Rank, 2);
    EXPECT_EQ(Dust(), 15) << "the fodder's 5 beyond the price come back; the 3 chosen stay";
    EXPECT_FALSE(inventory->equipmentBag->ContainsItem(*robe));
    EXPECT_EQ(upgrade->FodderBag()->Count(), 0);
}

TEST_F(EquipmentTest, OwnedDustPaysOnlyWhatTheFodderDoesNotCover) {
    auto hood = Piece("Hood", 1);
    auto fodder = Piece("Robe", 1);  // worth 5
    SetDust(100);
    Open(hood);
    Feed(fodder);
    Choose(30);
    // 5 from the fodder and 30 chosen make 35, exactly the 15 and 20 of the next two ranks. Owned
    // dust pays the 30 that the fodder leaves open, so 100 becomes 70.
    ASSERT_EQ(upgrade->UpgradeRank(), 3);
    upgrade->Upgrade();
    EXPECT_EQ(hood->Rank, 3);
    EXPECT_EQ(Dust(), 70);
}

TEST_F(EquipmentTest, TooLittleDustForTheNextRankLeavesTheButtonOffAndShowsTheGatheredPart) {
    auto hood = Piece("Hood", 1);
    SetDust(100);
    Open(hood);
    // One short of the 15 for rank 2, the nearest amount that must still not count.
    Choose(14);
    EXPECT_EQ(upgrade->UpgradeRank(), 1);
    EXPECT_FALSE(upgrade->upgradeButton->interactable);
    EXPECT_EQ(upgrade->progressText->text, "14 / 15");
}

struct RankEventsCase {
    const char* name;
    int gained, rankEvents, rarityEvents;
};
// GoogleTest finds this by argument lookup and uses it to print the case by name in place of its
// raw bytes.
void PrintTo(const RankEventsCase& c, std::ostream* os) { *os << c.name; }
class EquipmentRankEventsTest : public EquipmentTest,
                                public ::testing::WithParamInterface<RankEventsCase> {};

TEST_P(EquipmentRankEventsTest, EachRankRaisesOneEventAndRarityStepsRaiseTheirOwn) {
    const RankEventsCase& c = GetParam();
    auto hood = Piece("Hood", 1);
    SetDust(5000);
    Open(hood);
    // Offers the exact price of the wanted ranks, so the upgrade lands on the target rank with
    // nothing left over.
    Choose(upgrade->DustConfig().Cost(1, 1 + c.gained));
    ASSERT_EQ(upgrade->UpgradeRank(), 1 + c.gained);
    int rarity = 0;
    // The counts are nested so that a single Upgrade call is watched for both events. Calling it
    // once for each event would upgrade twice.
    const int ranks = Count(EventManager::EQUIPMENT_RANK_INCREASED, [&] {
        rarity = Count(EventManager::EQUIPMENT_RARITY_INCREASED, [&] { upgrade->Upgrade(); });
    });
    EXPECT_EQ(ranks, c.rankEvents);
    EXPECT_EQ(rarity, c.rarityEvents);
    EXPECT_EQ(hood->Rank, 1 + c.gained);
}

// Rarity changes after every fifth rank here. From rank 1, three ranks end at 4 and cross nothing,
// seven end at 8 and cross into Rare once, and twelve end at 13 and cross twice. The rank event
// still comes once for each rank gained.
INSTANTIATE_TEST_SUITE_P(Gains, EquipmentRankEventsTest,
                         ::testing::Values(RankEventsCase{"ThreeWithinUncommon", 3, 3, 0},
                                           RankEventsCase{"SevenIntoRare", 7, 7, 1},
                                           RankEventsCase{"TwelveIntoEpic", 12, 12, 2}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(EquipmentTest, TheHighestRankShowsMaxedAndTheFodderBagRefusesMore) {
    auto top = Piece("Hood", 20);
    auto other = Piece("Robe", 1);
    Open(top);
    // The piece itself is at the top, so there is nothing to confirm and the upgrade button is
    // hidden, unlike the case below.
    EXPECT_TRUE(upgrade->ItemMaxed());
    EXPECT_EQ(upgrade->progressText->text, "Maxed");
    EXPECT_FLOAT_EQ(upgrade->progressSlider->value(), upgrade->progressSlider->maxValue);
    EXPECT_FALSE(upgrade->upgradeButton->object().activeSelf());
    EXPECT_TRUE(upgrade->dustButton->Blocked);
    EXPECT_FALSE(upgrade->FodderBag()->AddItem(other, 1, false));

    // Reaching it with dust to spare.
    auto hood = Piece("Hood", 19);
    SetDust(5000);
    Open(hood);
    // The step from 19 to 20 costs 820, so 2000 is more than enough. The piece is not yet
    // upgraded, so the button must stay usable while further fodder is refused.
    Choose(2000);
    EXPECT_TRUE(upgrade->UpgradeMaxed());
    EXPECT_EQ(upgrade->progressText->text, "Maxed");
    EXPECT_TRUE(upgrade->upgradeButton->interactable);
    EXPECT_FALSE(upgrade->FodderBag()->AddItem(other, 1, false));
}

TEST_F(EquipmentTest, FodderThatLeftTheBagOrIsWornTakesAndRaisesNothing) {
    // The fodder is chosen first and changes afterwards, so Upgrade has to check it again and not
    // rely on the rank worked out earlier.
    for (bool worn : {false, true}) {
        auto hood = Piece("Hood", 1);
        auto robe = Piece("Robe", 5);
        SetDust(10);
        Open(hood);
        Feed(robe);
        ASSERT_EQ(upgrade->UpgradeRank(), 2);
        if (worn)
            inventory->equippedBag->AddItem(robe, 1, false);
        else
            inventory->equipmentBag->RemoveItem(robe, 1, false);  // gone elsewhere
        upgrade->Upgrade();
        EXPECT_EQ(hood->Rank, 1) << (worn ? "worn" : "gone");
        EXPECT_EQ(Dust(), 10);
        // Wearing a piece leaves it in the equipment bag as well, so only the removed robe is
        // missing there.
        EXPECT_EQ(inventory->equipmentBag->ContainsItem(*robe), worn);
        // Clears the worn robe and closes the view so that one round leaves nothing on for the
        // next.
        inventory->equippedBag->Clear();
        equipment->object().SetActive(false);
    }
}

TEST_F(EquipmentTest, OfAStackOneIsFodderAndTheUpgradedPieceLeavesItsCopiesBehind) {
    // Three pieces of one kind and rank share a slot, so the bag holds two slots of three each.
    InventoryManager::AddEquipment(EquipmentType::Head, 1, 3);
    InventoryManager::AddEquipment(EquipmentType::Body, 1, 3);
    ASSERT_EQ(inventory->equipmentBag->Count(), 2);
    auto slots = inventory->equipmentBag->SlotList();
    // The order of the slots is not relied on: the item with index 0 is taken as the hood, and the
    // other slot is the robes.
    auto hood = slots[0]->Item->Index == 0 ? slots[0]->Item : slots[1]->Item;
    auto robes = slots[0]->Item == hood ? slots[1] : slots[0];
    SetDust(100);
    Open(hood);
    Feed(robes->Item);
    EXPECT_EQ(upgrade->FodderBag()->SlotList().front()->Amount, 1);
    // One robe of rank 1 gives 5, and 30 more make the 35 that lead to rank 3.
    Choose(30);
    upgrade->Upgrade();
    int hoods = 0, robesLeft = 0;
    for (const auto& slot : inventory->equipmentBag->SlotList()) {
        if (slot->Item == hood) {
            EXPECT_EQ(slot->Amount, 1) << "the upgraded piece alone";
        }
        if (slot->Item->Index == hood->Index) hoods += slot->Amount;
        if (slot->Item == robes->Item) robesLeft = slot->Amount;
        if (slot->Item->Index == hood->Index && slot->Item != hood) {
            EXPECT_EQ(slot->Item->Rank, 1) << "the copies are not upgraded for free";
        }
    }
    // One upgraded hood and two copies at rank 1 still make three: the stack is split, and nothing
    // is lost or doubled. Of the robes, just the one used as fodder is gone.
    EXPECT_EQ(hoods, 3);
    EXPECT_EQ(robesLeft, 2);
    EXPECT_EQ(hood->Rank, 3);
}

TEST_F(EquipmentTest, HoldingPlusStepsOnceThenRunsFasterAndASlideStopsIt) {
    SetDust(1000);
    auto hood = Piece("Hood", 1);
    Open(hood);
    EquipmentDustButton& dust = *upgrade->dustButton;
    // The pointer must be down before Increase is called, since the amount goes on growing only
    // while the press is held.
    engine::Input::PointerDown({270, 500});
    RunFrames(1);
    dust.Increase();
    EXPECT_FLOAT_EQ(dust.Amount(), 1);
    // The amount starts at 1 from the first step, and the speed doubles after each second: 1 + 1 =
    // 2, 2 + 2 = 4, 4 + 4 = 8, 8 + 8 = 16. The tolerance of 0.2 allows for the frame on which the
    // speed changes.
    const float expected[] = {2, 4, 8, 16};  // 1, 2, 4, 8 a second
    for (float e : expected) {
        RunFrames(60);
        EXPECT_NEAR(dust.Amount(), e, 0.2f);
    }
    // A move of 100 units with the pointer still down counts as a slide, so the hold must end
    // without a release.
    engine::Input::PointerMove({270, 600});
    RunFrames(2);
    const float stopped = dust.Amount();
    EXPECT_EQ(dust.State(), EquipmentDustButton::ButtonState::None);
    RunFrames(60);
    EXPECT_FLOAT_EQ(dust.Amount(), stopped);
    engine::Input::PointerUp({270, 600});
    RunFrames(1);
    dust.SetAmount(5000);
    EXPECT_FLOAT_EQ(dust.Amount(), 1000) << "never beyond the owned dust";
}

TEST_F(EquipmentTest, TheHoldSpeedStopsDoublingAtItsCap) {
    SetDust(1000);
    Open(Piece("Hood", 1));
    EquipmentDustButton& dust = *upgrade->dustButton;
    // At the usual pace two seconds of holding would reach only a few steps a second. The small
    // value makes the speed double so often that 120 frames are enough to meet the cap.
    dust.increaseRate = 0.01f;
    engine::Input::PointerDown({270, 500});
    RunFrames(1);
    dust.Increase();
    RunFrames(120);
    EXPECT_EQ(dust.IncreaseBy(), EquipmentDustButton::kMaxIncreaseBy);
    engine::Input::PointerUp({270, 500});
    RunFrames(2);
    EXPECT_EQ(dust.State(), EquipmentDustButton::ButtonState::None);
}

TEST_F(EquipmentTest, EquippingAHoodTakesTheWornHoodOff) {
    auto first = Piece("Hood", 1);
    auto second = Piece("Hood", 2);
    auto robe = Piece("Robe", 1);
    // The robe goes on between the two hoods, which shows that a new hood replaces the piece of
    // its own slot and not simply the last one put on. Two pieces remain worn.
    for (const auto& piece : {first, robe, second}) {
        Open(piece);
        equipment->PressedEquip();
    }
    RunFrames(1);
    EXPECT_TRUE(inventory->equippedBag->ContainsItem(*second));
    EXPECT_FALSE(inventory->equippedBag->ContainsItem(*first));
    EXPECT_TRUE(inventory->equippedBag->ContainsItem(*robe));
    EXPECT_EQ(inventory->equippedBag->Count(), 2);
    // The view still shows the second hood, which is now worn, so it offers to take it off and not
    // to put it on.
    EXPECT_TRUE(equipment->Unequip->object().activeSelf());
    EXPECT_FALSE(equipment->Equip->object().activeSelf());
    equipment->PressedUnequip();
    RunFrames(1);
    EXPECT_FALSE(inventory->equippedBag->ContainsItem(*second));
    EXPECT_TRUE(equipment->Equip->object().activeSelf());
}

struct FaceCase {
    const char* name;
    int rank;
    const char* frame;
    int pips;
};
// Lets a failing case print its name.
void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.name; }
class EquipmentFaceTest : public EquipmentTest, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(EquipmentFaceTest, TheRankSetsFrameAndPipsInOneRow) {
    const FaceCase& c = GetParam();
    engine::SceneObject& t =
        engine::Prefabs::Instantiate(ItemTilePrefabs::Name("PreviewEquipmentButton"));
    auto& face = *t.GetComponent<PreviewEquipmentButton>();
    const ItemObject* robe = assets.equipment->Find("Robe");
    // The tile is first filled with rank 20, which lights five pips. Filling it again with a lower
    // rank then shows whether the earlier frame and pips are cleared.
    auto piece = std::make_shared<Item>(robe, 20, 1);  // Legendary first
    face.Slot = std::make_shared<BagSlot>(piece->ID, piece, 1);
    RunFrames(1);
    piece = std::make_shared<Item>(robe, c.rank, 1);
    face.Slot = std::make_shared<BagSlot>(piece->ID, piece, 1);
    RunFrames(1);
    EXPECT_EQ(face.Frame->sprite(), c.frame);
    int shown = 0, rows = 0;
    for (engine::SceneObject* row : face.Ranks->children()) {
        rows += row->activeSelf() ? 1 : 0;
        // Pips are counted in hidden rows too, so any left on from the first filling would make
        // the total too high.
        for (engine::SceneObject* pip : row->children()) shown += pip->activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, c.pips);
    EXPECT_EQ(rows, 1);
    EXPECT_TRUE(face.Ranks->child(0).activeSelf()) << "always the first row";
}

// Pips start again at 1 after every fifth rank: rank 7 is the second of its five and shows 2, rank
// 20 shows 5, and rank 21 shows 1. Past 20 there is no higher frame, so Legendary stays.
INSTANTIATE_TEST_SUITE_P(
    Ranks, EquipmentFaceTest,
    ::testing::Values(FaceCase{"Rank7Rare", 7, "EquipmentFrame_Rare", 2},
                      FaceCase{"Rank20Legendary", 20, "EquipmentFrame_Legendary", 5},
                      FaceCase{"Rank21KeepsItsFrame", 21, "EquipmentFrame_Legendary", 1},
                      FaceCase{"Rank1Uncommon", 1, "EquipmentFrame_Uncommon", 1}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(EquipmentTest, APieceWithoutAChosenPictureShowsItsOwnAndPositionsHoldToTheTable) {
    assets.equipment->Find("Hood")->ItemSprite = "Helmet";
    engine::SceneObject& t =
        engine::Prefabs::Instantiate(ItemTilePrefabs::Name("PreviewEquipmentButton"));
    auto& face = *t.GetComponent<PreviewEquipmentButton>();
    auto piece = assets.equipment->Find("Hood")->CreateItem(1, 1);
    // The first number picks a row and the second a picture in it; -1 in both means none was
    // chosen. Column 7 is held to the last picture of its row and row 9 to the last row, and as
    // that one is empty the piece's own picture is shown.
    const std::pair<ArrayIndex2D, const char*> cases[] = {
        {{-1, -1}, "Helmet"},
        {{0, 1}, "hood-1b"},
        {{1, 7}, "hood-2a"},
        {{9, 0}, "Helmet"}};  // the last row is empty
    for (const auto& [index, sprite] : cases) {
        piece->SpriteIndex = index;
        // The piece stays the same object while its index changes, so each round gets a new slot
        // with an id of its own.
        face.Slot = std::make_shared<BagSlot>("x" + std::to_string(index.i), piece, 1);
        RunFrames(1);
        EXPECT_EQ(face.Portrait->sprite(), sprite) << index.i << "," << index.j;
    }
}

TEST_F(EquipmentTest, TheTitleAndTileNameTheSlotAndAListRowTheTypeItself) {
    const std::pair<const char*, const char*> titles[] = {{"Hood", "Hood"}, {"Robe", "Robe"}};
    for (auto [name, title] : titles) {
        Open(Piece(name, 1));
        EXPECT_EQ(equipment->Title->text, title);
        auto* tile = equipment->Preview->GetComponentInChildren<PreviewEquipmentButton>();
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->Type->text, title) << "the slot's term";
        equipment->object().SetActive(false);
    }
    // The same robe is titled "Robe" in the view and its tile, but a list row must read "Body".
    engine::SceneObject& row = engine::Prefabs::Instantiate(EquipmentScreen::kEquipmentRow);
    auto& cell = *row.GetComponent<EquipmentPooledView>();
    auto robe = Piece("Robe", 1);
    cell.SetData(
        std::make_shared<InventoryPooledData>(std::make_shared<BagSlot>(robe->ID, robe, 1)));
    EXPECT_EQ(cell.Type->text, "Body") << "the type's own name";
}

TEST_F(EquipmentTest, ARequirementTileCountsFodderOfItsRankAndSlotOnly) {
    engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Requirement");
    // The tile is built while inactive so that its label, fodder bag and slot are all in place
    // when it is switched on.
    o.SetActive(false);
    ItemTileLayout::Equipment(o);
    auto& amount = o.CreateChild("Amount").AddComponent<engine::ui::Label>();
    auto& tile = o.AddComponent<UpgradeEquipmentButton>();
    tile.OnValidate();
    BagObject& fodder = *upgrade->FodderBag();
    tile.FodderBag = &fodder;
    auto wanted = std::make_shared<Item>(assets.equipment->Find("Hood"), 3, 1);
    // The slot's amount is how many pieces the requirement wants, here two, and becomes the second
    // number on the label.
    tile.Slot = std::make_shared<BagSlot>("", wanted, 2);
    o.SetActive(true);
    fodder.AddItem(Piece("Hood", 3), 1, false);
    fodder.AddItem(Piece("Hood", 2), 1, false);  // another rank
    fodder.AddItem(Piece("Robe", 3), 1, false);  // another slot
    RunFrames(1);
    EXPECT_EQ(amount.text, "1/2");
    EXPECT_FALSE(tile.IsMaxed());
    // Only the second hood of rank 3 moves the count; the other hood and the robe still do not add
    // to it.
    fodder.AddItem(Piece("Hood", 3), 1, false);
    RunFrames(1);
    EXPECT_EQ(amount.text, "2/2");
    EXPECT_TRUE(tile.IsMaxed());
}

TEST_F(EquipmentTest, ABloodRerollPaysForLocksAndKeepsTheLockedStatsInPlace) {
    auto hood = Piece("Hood", 6);  // Rare: three stats
    ASSERT_EQ(hood->Stats.size(), 3u);
    Open(hood);
    auto locks = Locks();
    ASSERT_EQ(locks.size(), 3u);
    locks[0]->SetIsOn(true);
    locks[2]->SetIsOn(true);
    RunFrames(1);
    // A roll costs 50 Blood plus 50 for each locked stat, so two locks make 150 and 200 Blood
    // leaves 50.
    EXPECT_DOUBLE_EQ(equipment->rerollCost, 150);
    EXPECT_FALSE(equipment->RerollWatchAd->interactable) << "ads reroll everything";
    EXPECT_TRUE(equipment->RerollWatchAd->object().activeSelf());
    // Copied by value, since the roll changes the piece's own list.
    const auto before = hood->Stats;
    SetBlood(200);
    const int rerolled = Count(EventManager::EQUIPMENT_REROLLED, [&] {
        equipment->PressedRerollPremium();
        RunFrames(1);
    });
    EXPECT_EQ(rerolled, 1);
    EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency(), 50);
    EXPECT_EQ(hood->Stats[0], before[0]);
    EXPECT_EQ(hood->Stats[2], before[2]);
    // The toggles are asked for again after the roll, so the check is on what the view shows now
    // and not on pointers from before it.
    locks = Locks();
    ASSERT_EQ(locks.size(), 3u);
    EXPECT_TRUE(locks[0]->isOn());
    EXPECT_FALSE(locks[1]->isOn());
    EXPECT_TRUE(locks[2]->isOn());

    // Every stat locked: nothing to roll.
    locks[1]->SetIsOn(true);
    RunFrames(1);
    EXPECT_FALSE(equipment->RerollPremium->interactable);
    SetBlood(1000);
    // Calls the handler directly although its button is off: the handler must refuse by itself and
    // take no Blood.
    equipment->PressedRerollPremium();
    EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency(), 1000);
}

TEST_F(EquipmentTest, TooLittleBloodRollsAndPaysNothing) {
    auto hood = Piece("Hood", 6);
    Open(hood);
    const auto before = hood->Stats;
    // One less than the 50 of a roll without locks, so the check sits right at the limit.
    SetBlood(49);
    const int rerolled =
        Count(EventManager::EQUIPMENT_REROLLED, [&] { equipment->PressedRerollPremium(); });
    EXPECT_EQ(rerolled, 0);
    EXPECT_EQ(hood->Stats, before);
    EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency(), 49);
}

TEST_F(EquipmentTest, ARerollOfOneOfAStackLeavesTheCopiesAsTheyWere) {
    InventoryManager::AddEquipment(EquipmentType::Head, 6, 2);
    auto hood = inventory->equipmentBag->SlotList().front()->Item;
    const auto before = hood->Stats;
    Open(hood);
    SetBlood(50);
    equipment->PressedRerollPremium();
    RunFrames(1);
    // The two hoods shared one slot. The roll splits them, giving one slot for the rolled piece
    // and one for the copy, which must keep the old stats.
    ASSERT_EQ(inventory->equipmentBag->Count(), 2);
    for (const auto& slot : inventory->equipmentBag->SlotList()) {
        EXPECT_EQ(slot->Amount, 1);
        if (slot->Item != hood) {
            EXPECT_EQ(slot->Item->Stats, before);
        }
    }
}

class EquipmentAdsTest : public EquipmentTest {
  protected:
    // The ads start before the view opens and get five frames to settle. Rank 6 gives the hood
    // three stats to roll.
    void SetUp() override {
        EquipmentTest::SetUp();
        StartAds();
        RunFrames(5);
        hood = Piece("Hood", 6);
        Open(hood);
    }
    // The press only asks for the ad; the reroll follows when its result arrives, which the ten
    // frames leave time for.
    void WatchOne() {
        equipment->PressedRerollWatchAd();
        RunFrames(10);
    }
    std::shared_ptr<Item> hood;
};

TEST_F(EquipmentAdsTest, ThreeAdsADayThenTheButtonHidesUntilTheNextEasternDay) {
    // Two of the three are used up, so the label must show the one that is left and the next ad
    // must be the last.
    EquipmentView::SetAdsWatched(2);
    RunFrames(1);
    EXPECT_EQ(equipment->RerollWatchAdText->text.rfind("1/3 ", 0), 0u)
        << equipment->RerollWatchAdText->text;
    EXPECT_NE(equipment->RerollWatchAdText->text.find("icon_ad"), std::string::npos);
    const auto before = hood->Stats;
    WatchOne();
    EXPECT_EQ(AdsManager::LastPlacement(), EquipmentView::kPlacement);
    EXPECT_NE(hood->Stats, before);
    EXPECT_EQ(EquipmentView::AdsWatched(), 3);
    EXPECT_FALSE(equipment->RerollWatchAd->object().activeSelf());
    const auto after = hood->Stats;
    // The handler is called past the hidden button, so the daily limit has to hold in the handler
    // too.
    equipment->PressedRerollWatchAd();  // a press that should not be possible
    RunFrames(10);
    EXPECT_EQ(hood->Stats, after);

    // The count of an earlier eastern day reads as none.
    EquipmentView::SetLastReset(DateTimeManager::EstNow() - std::chrono::hours(24));
    RunFrames(1);
    EXPECT_EQ(EquipmentView::AdsWatched(), 0);
    EXPECT_TRUE(equipment->RerollWatchAd->object().activeSelf());
}

TEST_F(EquipmentAdsTest, AnAdWatchedForAnotherFeatureRerollsNothing) {
    const auto before = hood->Stats;
    // The ad is shown under another placement while this view is open, so the view must compare
    // the placement before it takes a reward as its own.
    AdsManager::ShowRewardedAd("Endless Chest");
    RunFrames(10);
    EXPECT_EQ(hood->Stats, before);
    EXPECT_EQ(EquipmentView::AdsWatched(), 0);
}

TEST_F(EquipmentAdsTest, WithAdsRemovedTheButtonRerollsAtOnceAndStillCounts) {
    ASSERT_NE(SettingsManager::Instance(), nullptr);
    SettingsManager::SetRemoveAds(true);
    const auto before = hood->Stats;
    // No frames run between the press and the checks: the roll must happen inside the call, with
    // no ad result waited for. It still uses one of the day's three.
    equipment->PressedRerollWatchAd();
    EXPECT_NE(hood->Stats, before);
    EXPECT_EQ(EquipmentView::AdsWatched(), 1);
    EXPECT_FALSE(equipment->waitingResult);
    // Turned off again so that the setting does not carry over into later tests.
    SettingsManager::SetRemoveAds(false);
}

TEST_F(EquipmentTest, AViewOpenedBeforeTheAdsManagerStillHearsItsAd) {
    auto hood = Piece("Hood", 6);
    Open(hood);  // created with no ads manager about
    // The ads manager appears only after the view is open, so a view that looked for it just once,
    // on opening, would miss the result and keep waiting.
    StartAds();
    RunFrames(5);
    const auto before = hood->Stats;
    equipment->PressedRerollWatchAd();
    RunFrames(10);
    EXPECT_NE(hood->Stats, before);
    EXPECT_EQ(EquipmentView::AdsWatched(), 1);
    EXPECT_FALSE(equipment->waitingResult);
}

// Eastern midnight is 04:00 UTC: a count stamped a minute before it is of yesterday.
TEST_F(EquipmentTest, TheDailyAdCountTurnsOverAtFourUtc) {
    const DateTime est = DateTimeManager::EstNow();
    const DateTime midnight =
        std::chrono::time_point_cast<Ticks>(std::chrono::floor<std::chrono::days>(est));
    // A stamp one minute after midnight would lie in the future if the day had barely begun, and
    // the day could also turn during the test.
    if (est - midnight < std::chrono::minutes(2)) GTEST_SKIP() << "too close to the turn";
    const std::pair<std::chrono::minutes, int> cases[] = {{std::chrono::minutes(-1), 0},
                                                          {std::chrono::minutes(1), 2}};
    for (auto [offset, expected] : cases) {
        EquipmentView::SetLastReset(midnight + offset);
        // The count is written under its key directly, so the stamp from the line before stays in
        // force. One minute before midnight must read 0, and one minute after must read the stored
        // 2.
        platform::Preferences::SetInt(EquipmentView::kAdsWatchedKey, 2);
        EXPECT_EQ(EquipmentView::AdsWatched(), expected) << offset.count() << " min";
    }
}

TEST_F(EquipmentTest, AStoredResetTimeThatIsNoTimeReadsAsMissing) {
    // The first value is the largest 64-bit number, which reads as a number but is no usable date;
    // "12x" merely starts like one. Each must be taken as now, and the minute allows for the time
    // between the two readings.
    for (const char* stored : {"9223372036854775807", "tomorrow", "", "12x"}) {
        platform::Preferences::SetString(EquipmentView::kLastResetKey, stored);
        const auto now = DateTimeManager::EstNow();
        const auto read = EquipmentView::LastReset();
        EXPECT_LT(std::chrono::abs(read - now), std::chrono::minutes(1)) << stored;
    }
    // Thirty hours back cannot be mistaken for the fallback to now, and the comparison is exact,
    // so storing may not round the time.
    const auto day = DateTimeManager::EstNow() - std::chrono::hours(30);
    EquipmentView::SetLastReset(day);
    EXPECT_EQ(EquipmentView::LastReset(), day) << "a stored time reads back";
}

}  // namespace
}  // namespace dusk::test
