// The inventory screen: the bag view's tile upkeep and resets, the result popup following the
// reward bag, and the chest, fragment summon and consumable popups over the test inventory.
#include <gtest/gtest.h>

#include "economy/IdleManager.h"
#include "engine/Engine.h"
#include "engine/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "inventory/BagItemButton.h"
#include "inventory/BagView.h"
#include "inventory/ChestObject.h"
#include "inventory/ChestOddsMinionCardPooledView.h"
#include "inventory/ChestPopupView.h"
#include "inventory/ConsumablePopupView.h"
#include "inventory/InventoryInfoPopupView.h"
#include "inventory/InventoryPooledData.h"
#include "inventory/InventoryTexts.h"
#include "inventory/InventoryView.h"
#include "inventory/ItemTilePrefabs.h"
#include "inventory/MinionFragmentObject.h"
#include "inventory/SummonPopupView.h"
#include "shop/ShopItemView.h"
#include "tests/inventory/InventoryFixture.h"
#include "ui/AmountInputController.h"

namespace dusk::test {
namespace {

// Runs the inventory views over the fixture's bags and checks what their tiles, captions, limits
// and bags hold after a set number of frames. The fixture tests call Start(), some with changed
// bag settings, fill a bag and then build a view by hand. Bag views take their tiles from the
// prefab registered under this name, so SetUp has to register it before a view is activated. Popup
// tests go through SetData and Show, then usually choose an amount and press; chests and summons
// do their work over later frames, so RunFrames comes before the bags are counted.
constexpr const char* kTile = "Tests/PlainTile";

class InventoryScreenTest : public InventoryTest {
  protected:
    // The base set-up runs first, then the tile prefab is registered: a bare object with a
    // BagItemButton, which is enough for a test to see which slot a tile was given.
    void SetUp() override {
        InventoryTest::SetUp();
        engine::Prefabs::Register(
            kTile, [](engine::SceneObject& root) { root.AddComponent<BagItemButton>(); });
    }

    BagView& MakeBagView(BagObject& bag, bool clearOnDisable = false) {
        engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Bag View");
        // The object stays inactive until template, flag and bag are set, because switching it on
        // already does a first round of tile upkeep. With 75 slots the returned view holds 30
        // tiles before any frame has run, so a field set by a test afterwards is seen only by
        // later upkeep.
        o.SetActive(false);
        BagView& view = o.AddComponent<BagView>();
        view.ItemTemplate = kTile;
        view.ClearOnDisable = clearOnDisable;
        view.SetBag(&bag);
        o.SetActive(true);
        return view;
    }

    // A popup of kind P with an amount picker under "Amounts" and a caption label at `text`.
    template <class P>
    P& MakePopup(const char* button, const char* text) {
        // The popup is returned inactive, and the tests bring it up with SetData and Show. Nothing
        // here assigns its Input or OpenText, though the tests use both, so the popup has to find
        // them among these named children; that is why P is added last, when the children exist.
        engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Popup");
        o.SetActive(false);
        engine::SceneObject& amounts = o.CreateChild("Amounts");
        amounts.AddComponent<AmountInputController>();
        engine::SceneObject& buttons = o.CreateChild("Buttons");
        engine::SceneObject& b = buttons.CreateChild(button);
        b.AddComponent<engine::ui::Button>();
        if (text) b.CreateChild("Text").AddComponent<engine::ui::Label>();
        o.CreateChild("Title").AddComponent<engine::ui::Label>();
        o.CreateChild("Description").AddComponent<engine::ui::Label>();
        o.CreateChild("Total").AddComponent<engine::ui::Label>();
        return o.AddComponent<P>();
    }

    // Creates the item from the definition called `name`, which must exist in `db`, adds it and
    // returns the slot that now holds it. The search goes by ID and not by pointer, so it also
    // finds a slot that held the same item before. The result is null if no slot carries the ID.
    static std::shared_ptr<BagSlot> Put(BagObject& bag, ItemDatabaseObject& db, const char* name,
                                        int amount, int rank = 1) {
        auto item = db.Find(name)->CreateItem(rank, 1);
        bag.AddItem(item, amount, false);
        for (const auto& slot : bag.SlotList())
            if (slot->Item && slot->Item->ID == item->ID) return slot;
        return nullptr;
    }
};

TEST_F(InventoryScreenTest, ABagViewMakesThirtyTilesAFrameAndHandsOutOnlyTheMadeOnes) {
    InventoryManager& m = Start();
    m.tempBag->Database = assets.misc.get();
    // The IDs all differ, so the items cannot share a slot and the bag ends up with 75 of them:
    // two full rounds of 30 tiles and a rest of 15.
    for (int i = 0; i < 75; ++i) {
        auto item = std::make_shared<Item>("misc-" + std::to_string(i), 1, 1, 1);
        m.tempBag->AddItem(item, 1, false);
    }
    ASSERT_EQ(m.tempBag->Count(), 75);
    BagView& view = MakeBagView(*m.tempBag);
    EXPECT_EQ(view.TileCount, 30) << "the first frame of upkeep";
    RunFrames(1);
    EXPECT_EQ(view.TileCount, 60);
    // The frame handed slots to the 30 tiles it found; the 30 made after wait for the next.
    for (size_t i = 0; i < view.BagItemButtons.size(); ++i)
        EXPECT_EQ(view.BagItemButtons[i]->Slot != nullptr, i < 30) << "tile " << i;
    RunFrames(1);
    EXPECT_EQ(view.TileCount, 75) << "30, 30, 15";
    RunFrames(1);
    // A tile gets its slot one frame after it is made. The last 15 tiles were made in the second
    // frame, so it takes this third one before the final tile holds the final slot.
    EXPECT_EQ(view.BagItemButtons.back()->Slot, view.FilteredItems().back());
}

// The armory's grid of owned cards leaves a fixed-size bag's free places out; other views keep
// them as tiles.
TEST_F(InventoryScreenTest, ABagViewSkipsPlaceholdersOnlyWhenAskedTo) {
    InventoryManager& m = Start();
    m.tempBag->Database = assets.misc.get();
    m.tempBag->AddItem(std::make_shared<Item>("misc-a", 1, 1, 1), 1, false);
    // Index -1 with rank 0 and level 0 are the values an item without a definition has, and the
    // bag's slot for it counts as a placeholder. It sits between two real items, so skipping it
    // must close the gap and not just cut off the end.
    m.tempBag->AddItem(std::make_shared<Item>("free-place", -1, 0, 0), 1, false);
    m.tempBag->AddItem(std::make_shared<Item>("misc-b", 2, 1, 1), 1, false);
    BagView& view = MakeBagView(*m.tempBag);
    // This read comes before the switch on purpose: it fills the view's cached list with three
    // slots, so the next check would still see three if the switch left the cache alone.
    ASSERT_EQ(view.FilteredItems().size(), 3u);
    view.SetSkipPlaceholders(true);
    ASSERT_EQ(view.FilteredItems().size(), 2u) << "the cache is dropped with the switch";
    for (const auto& slot : view.FilteredItems()) EXPECT_FALSE(slot->IsPlaceholder());
    RunFrames(2);
    EXPECT_EQ(view.TileCount, 2);
}

TEST_F(InventoryScreenTest, DisablingABagViewKeepsItsTilesAndClearsTheIdRankAndTypeFilters) {
    InventoryManager& m = Start();
    Put(*m.cardsBag, *assets.cards, "Zombie", 1);
    Put(*m.cardsBag, *assets.cards, "Ghost", 1);
    BagView& view = MakeBagView(*m.cardsBag);
    view.SetZombie(false);
    view.SetRare(false);
    view.SetEquipmentType(EquipmentType::Head);
    view.SetExcludeID("card-ghost");
    view.SetRank(3);
    view.SetMinionType(GeneratorType::Ghost);
    RunFrames(2);
    // The count is read here and not written as a number, since the filters set above decide how
    // many tiles the view has. Disabling must leave that many children, as MakeBagView was called
    // without clearOnDisable.
    const int tiles = view.TileCount;
    view.object().SetActive(false);
    EXPECT_EQ(view.object().childCount(), static_cast<size_t>(tiles));
    // The filters split into two groups on disable. The race and rarity switches and the equipment
    // type keep their values, while the excluded ID, rank and minion type go back to empty, 0 and
    // None, so a view opened again does not carry over the last narrow choice.
    EXPECT_FALSE(view.Filter().Zombie);
    EXPECT_FALSE(view.Filter().Rare);
    EXPECT_EQ(view.Filter().EquipmentType, EquipmentType::Head);
    EXPECT_EQ(view.Filter().ExcludeID, "");
    EXPECT_EQ(view.Filter().Rank, 0);
    EXPECT_EQ(view.Filter().MinionType, GeneratorType::None);
}

// A grid that shows only its first rows makes no more tiles than those, and they hold the
// first slots in the view's order; the limit follows the bag down as well.
TEST_F(InventoryScreenTest, ABagViewWithATileLimitMakesAndFillsOnlyThatMany) {
    InventoryManager& m = Start();
    m.tempBag->Database = assets.misc.get();
    for (int i = 0; i < 12; ++i)
        m.tempBag->AddItem(std::make_shared<Item>("misc-" + std::to_string(i), 1, 1, 1), 1, false);
    // This is a copy of the slot list, so its positions stay fixed as the expected order, and it
    // can still name the items to remove once the bag itself has shrunk.
    const auto slots = m.tempBag->Container.Items;
    ASSERT_EQ(slots.size(), 12u);
    struct Case {
        int limit;
        bool reversed;
        int tiles;
    };
    // Limit 0 means no limit, so all 12 slots get tiles, and a limit of 20 is capped by the 12
    // slots. Reversal comes before the cut: with limit 5 the tiles hold slots 11 down to 7, not
    // the first five turned round.
    for (const Case c :
         {Case{0, false, 12}, Case{5, false, 5}, Case{5, true, 5}, Case{20, false, 12}}) {
        SCOPED_TRACE("limit " + std::to_string(c.limit) + (c.reversed ? " reversed" : ""));
        engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Bag View");
        o.SetActive(false);
        BagView& view = o.AddComponent<BagView>();
        view.ItemTemplate = kTile;
        // MakeBagView is not used here because the limit and the order must be in place before the
        // view is activated and makes its first tiles.
        view.maxTiles = c.limit;
        view.ReverseSorting = c.reversed;
        view.SetBag(m.tempBag.get());
        o.SetActive(true);
        RunFrames(2);
        ASSERT_EQ(view.TileCount, c.tiles);
        ASSERT_EQ(view.BagItemButtons.size(), static_cast<size_t>(c.tiles));
        for (int j = 0; j < c.tiles; ++j)
            EXPECT_EQ(view.BagItemButtons[static_cast<size_t>(j)]->Slot,
                      slots[static_cast<size_t>(c.reversed ? 11 - j : j)])
                << "tile " << j;
        engine::Engine::DestroyNow(o);
    }

    BagView& view = MakeBagView(*m.tempBag);
    // Here the limit arrives after activation, when the view may already have made a tile for each
    // of the 12 slots, so upkeep has to take tiles away to reach 5. Removing nine items then
    // leaves 12 - 9 = 3 slots, which is below the limit.
    view.maxTiles = 5;
    RunFrames(2);
    ASSERT_EQ(view.TileCount, 5);
    for (int i = 0; i < 9; ++i)
        m.tempBag->RemoveItem(slots[static_cast<size_t>(i)]->Item, 1, false);
    RunFrames(2);
    EXPECT_EQ(view.TileCount, 3) << "fewer slots than the limit: one tile each";
}

TEST_F(InventoryScreenTest, TheResultPopupFollowsTheRewardBagFromTheNextFrame) {
    InventoryManager& m = Start();
    RewardPopupView& popup = AddRewardPopup(m);
    // The popup needs a frame to notice that the reward bag is empty and hide itself. The same
    // one-frame delay applies below, both when a card arrives and when the bag is cleared.
    RunFrames(1);
    EXPECT_FALSE(popup.object().activeSelf());
    InventoryManager::AddCardReward(GeneratorType::Zombie, 1, 1);
    RunFrames(1);
    EXPECT_TRUE(popup.object().activeSelf()) << "the first frame after a card arrived";
    m.minionRewardBag->Clear();
    RunFrames(1);
    EXPECT_FALSE(popup.object().activeSelf()) << "the first frame after the bag emptied";
}

TEST_F(InventoryScreenTest, ResultsCloseOnlyAfterTheirDelayAndThenJoinTheCollection) {
    InventoryManager& m = Start();
    RewardPopupView& popup = AddRewardPopup(m);
    int closed = 0;
    auto h = EventManager::CHEST_POPUP_CLOSED.AddLambda([&](const EventSender&) { ++closed; });
    InventoryManager::AddCardReward(GeneratorType::Ghost, 1, 1);
    // Ticking the popup directly lets it notice the card without running a whole frame, so the
    // closing delay has only just begun when Hide is tried.
    popup.Tick();
    EXPECT_FALSE(RewardPopupView::CanClose());
    popup.Hide();  // too early: the card waits
    EXPECT_EQ(m.minionRewardBag->Count(), 1);
    RunFrames(1);
    ASSERT_TRUE(popup.object().activeSelf()) << "shown again while cards wait";
    // Seventy frames take the popup past its closing delay. From then on Hide moves the waiting
    // cards from the reward bag to the cards bag, where the ghost is counted.
    RunFrames(70);
    EXPECT_TRUE(RewardPopupView::CanClose());
    popup.Hide();
    EXPECT_EQ(m.minionRewardBag->Count(), 0);
    EXPECT_EQ(Amounts(*m.cardsBag)["card-ghost"], 1);
    // Both Hide calls raise the event, also the early one that left the card waiting. Listeners
    // therefore cannot take the event as proof that the rewards were collected.
    EXPECT_EQ(closed, 2);
    // The event is static and the lambda refers to the local counter, so it is removed before that
    // counter goes out of scope.
    EventManager::CHEST_POPUP_CLOSED.Remove(h);
}

TEST_F(InventoryScreenTest, AChestSlotOpensAsManyChestsAsTheBagHasRoomFor) {
    InventoryManager& m = Start([](TestInventory& t) {
        t.remoteBags = R"({"cards": {"size": 10}, "fragments": {"size": 30,
            "summonRequirements": [10, 10, 10, 10, 10], "summonRates": [1, 0, 0, 0]}})";
    });
    AddRewardPopup(m);
    auto& chests =
        const_cast<ChestObject&>(dynamic_cast<const ChestObject&>(*assets.chests->Find("Bone")));
    // With three cards in total and no guaranteed ones, a chest needs exactly three places. Five
    // chests would give 15 cards for 10 places, so the limit is 10 / 3 = 3 whole chests, and one
    // place stays free.
    chests.TotalCards = 3;
    chests.GuaranteedCards.clear();
    auto slot = Put(*m.chestsBag, *assets.chests, "Bone", 5);
    auto& popup = MakePopup<ChestPopupView>("Open", "Text");
    popup.SetData(slot, m.chestsBag.get(), nullptr);
    popup.Show();
    EXPECT_EQ(popup.Input->UpperLimit, 3) << "min(5 x 3, 10) / 3";
    EXPECT_EQ(popup.Input->Amount(), 1);
    popup.Input->Amount(3);
    popup.PressedOpen();
    // The amount still says 3, but two chests remain after the first press. The request is cut
    // down to those two, so the count ends at 0 and does not fall below it.
    popup.PressedOpen();  // a second press takes only what is left
    RunFrames(40);
    EXPECT_EQ(Amounts(*m.chestsBag)["chest-bone"], 0) << "the first press took 3, the second 2";
    EXPECT_FALSE(*InventoryManager::openingChest);
}

TEST_F(InventoryScreenTest, AChestClosedMidOpeningDeliversTheTakenChestAndTakesNoMore) {
    InventoryManager& m = Start();
    AddRewardPopup(m);
    auto slot = Put(*m.chestsBag, *assets.chests, "Bone", 3);
    auto& popup = MakePopup<ChestPopupView>("Open", "Text");
    popup.SetData(slot, m.chestsBag.get(), nullptr);
    popup.Show();
    popup.Input->Amount(3);
    popup.PressedOpen();
    // One frame is enough for the opening to take its first chest, but not the second. Hide then
    // stops the other two, while the cards of the chest already taken still have to arrive during
    // the next 30 frames.
    RunFrames(1);
    popup.Hide();
    RunFrames(30);
    EXPECT_EQ(Amounts(*m.chestsBag)["chest-bone"], 2) << "one chest taken";
    int cards = 0;
    // Equal cards may share a slot, so the amounts are added up; counting slots could give fewer
    // than the five cards delivered.
    for (const auto& s : m.minionRewardBag->SlotList()) cards += s->Amount;
    EXPECT_EQ(cards, 5) << "all of its five cards came";
}

TEST_F(InventoryScreenTest, AFullCardsBagOffersNoChest) {
    InventoryManager& m =
        Start([](TestInventory& t) { t.remoteBags = R"({"cards": {"size": 1}})"; });
    AddRewardPopup(m);
    Put(*m.cardsBag, *assets.cards, "Zombie", 1);
    auto slot = Put(*m.chestsBag, *assets.chests, "Bone", 2);
    auto& popup = MakePopup<ChestPopupView>("Open", "Text");
    popup.SetData(slot, m.chestsBag.get(), nullptr);
    popup.Show();
    RunFrames(1);
    // The single card place is taken by the Zombie, so there is room for 0 chests. The lower limit
    // must drop to 0 as well, or the picker would keep offering one chest that cannot be opened.
    EXPECT_EQ(popup.Input->LowerLimit, 0);
    EXPECT_EQ(popup.Input->UpperLimit, 0);
    EXPECT_EQ(popup.OpenText->text, InventoryTexts::Term("Button/Open"));
}

TEST_F(InventoryScreenTest, TwentyFiveScrollsMakeTwoSummonsAndLeaveFive) {
    InventoryManager& m = Start([](TestInventory& t) {
        t.remoteBags = R"({"cards": {"size": 50}, "fragments": {"size": 30,
            "summonRequirements": [10, 10, 10, 10, 10], "summonRates": [1, 0, 0, 0]}})";
    });
    AddRewardPopup(m);
    auto slot = Put(*m.fragmentsBag, *assets.fragments, "Zombie", 25);
    auto& popup = MakePopup<SummonPopupView>("Summon", "Text");
    popup.SetData(slot, m.fragmentsBag.get());
    popup.Show();
    // Every requirement in the settings is 10, so the rank does not matter here. 25 / 10 gives two
    // summons, which take 20 scrolls and leave 5.
    ASSERT_EQ(popup.Requirement(), 10);
    EXPECT_EQ(popup.Input->UpperLimit, 2);
    popup.Input->Amount(2);
    popup.PressedSummon();
    RunFrames(5);
    EXPECT_EQ(slot->Amount, 5);
    EXPECT_EQ(Amounts(*m.minionRewardBag)["card-zombie"], 2);
    EXPECT_FALSE(popup.object().activeSelf()) << "the popup closes after its summons";
    // Setting the same slot again recomputes the limit from what is left: 5 scrolls are fewer than
    // the 10 needed, so no summon is offered.
    popup.SetData(slot, m.fragmentsBag.get());
    EXPECT_EQ(popup.Input->UpperLimit, 0);
}

TEST_F(InventoryScreenTest, FragmentsOfAMinionWithoutACardAreNotTaken) {
    InventoryManager& m = Start([](TestInventory& t) {
        t.remoteBags = R"({"cards": {"size": 50}, "fragments": {"size": 30,
            "summonRequirements": [10, 10, 10, 10, 10], "summonRates": [1, 0, 0, 0]}})";
    });
    AddRewardPopup(m);
    auto slot = Put(*m.fragmentsBag, *assets.fragments, "Zombie", 25);
    // Fragments of a minion the cards database has no card for.
    auto* fragment = dynamic_cast<MinionFragmentObject*>(assets.fragments->Find("Zombie"));
    ASSERT_NE(fragment, nullptr);
    // The definition is changed after the slot was filled, so the bag still holds 25 fragments and
    // the amount of 2 would be affordable. The missing card is then the one thing that can stop
    // the summon.
    fragment->GeneratorType = GeneratorType::Gargantuan;
    auto& popup = MakePopup<SummonPopupView>("Summon", "Text");
    popup.SetData(slot, m.fragmentsBag.get());
    popup.Show();
    popup.Input->Amount(2);
    // The frames are inside the check too, because a summon goes on after the press and could fail
    // in a later frame.
    EXPECT_NO_THROW({
        popup.PressedSummon();
        RunFrames(5);
    });
    EXPECT_EQ(slot->Amount, 25) << "checked before anything is taken";
    EXPECT_EQ(m.minionRewardBag->Count(), 0);
}

TEST_F(InventoryScreenTest, AConsumableIsTakenBeforeItsIncomeIsPaid) {
    InventoryManager& m = Start();
    engine::Scenes::Active()->CreateObject("IdleManager").AddComponent<IdleManager>();
    RunFrames(2);
    auto slot = Put(*m.miscBag, *assets.misc, "Potion", 3);
    auto& popup = MakePopup<ConsumablePopupView>("Use", nullptr);
    popup.SetData(slot, m.miscBag.get());
    popup.Show();
    EXPECT_EQ(popup.Input->UpperLimit, 3);
    popup.Input->Amount(3);
    RunFrames(1);
    // The slot emptied behind the popup's back: nothing is paid.
    m.miscBag->RemoveItem(slot->Item, 3, false);
    // The balance is read after the slot was emptied and just before the press, while the popup's
    // amount still stands at 3. Any change afterwards could only come from paying for potions that
    // are no longer there.
    const int hearts = InventoryManager::MiscBagCurrency()->Amount(CurrencyType::Hearts);
    popup.PressedUse();
    RunFrames(2);
    EXPECT_EQ(InventoryManager::MiscBagCurrency()->Amount(CurrencyType::Hearts), hearts);
}

struct InfoCase {
    const char* name;
    CurrencyType currency;
    InventoryInfoPopupView::Texts texts;
};
// GoogleTest finds this overload through the type's namespace and prints the case name in failure
// messages, where it would otherwise print the raw bytes of the struct.
void PrintTo(const InfoCase& c, std::ostream* os) { *os << c.name; }
class InfoTerms : public ::testing::TestWithParam<InfoCase> {};

TEST_P(InfoTerms, FollowTheFirstCurrency) {
    EXPECT_EQ(InventoryInfoPopupView::TermsOf(GetParam().currency), GetParam().texts);
}

// The cases pin down terms that cannot be built from the currency's name: CoffinsNormal has its
// title under "Shop/NormalCoffins", and Scrolls and TomesEthereal share one button term. The last
// argument makes the name part of the test name, so names must be unique and use only characters
// allowed there.
INSTANTIATE_TEST_SUITE_P(
    Currencies, InfoTerms,
    ::testing::Values(
        InfoCase{"Souls",
                 CurrencyType::Souls,
                 {"Shop/Souls", "Inventory/SoulsInfo", "Inventory/SoulsInfoButton"}},
        InfoCase{
            "TomesRandom",
            CurrencyType::TomesRandom,
            {"Shop/TomesRandom", "Inventory/TomesRandomInfo", "Inventory/TomesRandomInfoButton"}},
        InfoCase{
            "CoffinsNormal",
            CurrencyType::CoffinsNormal,
            {"Shop/NormalCoffins", "Inventory/CoffinsNormalInfo", "Inventory/CoffinsInfoButton"}},
        InfoCase{"Scrolls",
                 CurrencyType::Scrolls,
                 {"Shop/Scrolls", "Inventory/ScrollsInfo", "Inventory/SkillsCurrencyInfoButton"}},
        InfoCase{
            "TomesEthereal",
            CurrencyType::TomesEthereal,
            {"Shop/EtherealTome", "Inventory/TomesInfo", "Inventory/SkillsCurrencyInfoButton"}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace dusk::test

namespace dusk::test {
namespace {

// A chest's odds cells read the open chest's listed rates; a second chest shows its own.
TEST_F(InventoryScreenTest, ChestOddsFollowTheOpenChest) {
    // The odds cells are made from a registered prefab by name, so the item tile prefabs have to
    // exist before the first cell is instantiated.
    ItemTilePrefabs::RegisterAll();
    InventoryManager& m = Start();
    auto& bone =
        const_cast<ChestObject&>(dynamic_cast<const ChestObject&>(*assets.chests->Find("Bone")));
    auto& crypt =
        const_cast<ChestObject&>(dynamic_cast<const ChestObject&>(*assets.chests->Find("Crypt")));
    bone.RarityRates = {{ItemRarity::Rare, 0.7f}, {ItemRarity::Epic, 0.3f}};
    crypt.RarityRates = {{ItemRarity::Rare, 0.2f}, {ItemRarity::Epic, 0.8f}};
    auto& popup = MakePopup<ChestPopupView>("Open", "Text");
    EXPECT_EQ(ChestPopupView::ItemObject(), nullptr) << "no chest popup open";

    // Showing a chest fills the odds bag with its cards: the test cards hold one Rare (the
    // ghost) and one Epic (the wraith); the rarities without rates weigh nothing.
    auto cell = [&](const char* card) {
        engine::SceneObject& o =
            engine::Prefabs::Instantiate(ItemTilePrefabs::Name("ChestOddsMinionCardPooledView"),
                                         &engine::Scenes::Active()->CreateObject("Odds"));
        auto* view = o.GetComponent<ChestOddsMinionCardPooledView>();
        for (const auto& slot : m.oddsBag->SlotList())
            if (slot->Item->ID == std::string("card-") + card)
                view->SetData(std::make_shared<InventoryPooledData>(slot));
        return view->Chance->text;
    };
    auto open = [&](const char* name) {
        popup.SetData(Put(*m.chestsBag, *assets.chests, name, 1), m.chestsBag.get(), nullptr);
        popup.Show();
    };
    open("Bone");
    EXPECT_EQ(cell("ghost"), "70.00%");
    EXPECT_EQ(cell("wraith"), "30.00%");
    // The first chest is closed before the second is opened, and the cells are made anew, so the
    // Crypt's 20 and 80 percent must come from its own rates and not from the Bone chest's.
    popup.Hide();
    open("Crypt");
    EXPECT_EQ(cell("ghost"), "20.00%");
    EXPECT_EQ(cell("wraith"), "80.00%");
}

}  // namespace
}  // namespace dusk::test

namespace dusk::test {
namespace {

TEST_F(InventoryScreenTest, FromTheShopTheChestPopupBuysInsteadOfOpening) {
    InventoryManager& m = Start();
    engine::Scenes::Active()->CreateObject("IdleManager").AddComponent<IdleManager>();
    RunFrames(2);
    // The balance of 100 has to cover the price of 80, so that the press goes through as a
    // purchase.
    IdleManager::AddPremiumCurrency(100, 0);
    engine::SceneObject& entry = engine::Scenes::Active()->CreateObject("Offer");
    auto& shop = entry.AddComponent<ShopItemView>();
    shop.Price = 80;
    shop.PriceText = &entry.CreateChild("Price").AddComponent<engine::ui::Label>();
    shop.PriceText->text = "80 blood";
    int bought = 0;
    shop.onConfirm = [&] { ++bought; };
    auto& popup = MakePopup<ChestPopupView>("Open", "Text");
    // The third argument, null in the other chest tests, ties the popup to a shop entry. The popup
    // then shows the entry's price as its caption, and a press calls the entry's onConfirm and
    // closes the popup at once, without touching the chest in the bag.
    popup.SetData(Put(*m.chestsBag, *assets.chests, "Bone", 1), m.chestsBag.get(), &shop);
    popup.Show();
    RunFrames(1);
    EXPECT_FALSE(popup.Input->object().activeSelf()) << "no amount for a purchase";
    EXPECT_EQ(popup.OpenText->text, "80 blood");
    popup.PressedOpen();
    EXPECT_EQ(bought, 1);
    EXPECT_FALSE(popup.object().activeSelf());
    EXPECT_EQ(Amounts(*m.chestsBag)["chest-bone"], 1) << "nothing opened";
}

}  // namespace
}  // namespace dusk::test
