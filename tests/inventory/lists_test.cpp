// The inventory's list data: the item filter, the fragment order, the misc categories, the
// coffins beside the card list, and the providers' refresh cycle.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Engine.h"
#include "inventory/InventoryMiscPooledDataProvider.h"
#include "inventory/InventoryPooledData.h"
#include "inventory/InventoryPooledDataProvider.h"
#include "inventory/InventorySummonPooledDataProvider.h"
#include "inventory/RecyclingScrollList.h"
#include "tests/inventory/ListsFixture.h"

namespace dusk::test {
namespace {

// What a card list shows under one filter setting; the bag holds the generic card, zombie
// (rank 2), skeleton, ghost, wraith (rank 3, locked), drinker and the necromancer's card.
struct FilterCase {
    // Used as the test's name suffix by the generator at the end of the suite, so it has to be
    // unique and made of letters, digits or underscores.
    const char* name;
    // Runs after the bag and the minion base are set, which lets a case take the minion base away
    // again. The second argument is the bag holding a ghost; the IgnoredBag case alone uses it.
    std::function<void(InventoryPooledDataProvider&, BagObject& ignore)> set;
    std::vector<std::string> listed;
};
// GoogleTest calls this to print a parameter; otherwise it would fall back to a dump of the
// struct's bytes, as a std::function cannot be printed.
void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

// ListsTest already brings in the Test base, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class ItemFilterTest : public ListsTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(ItemFilterTest, ListsWhatPassesInBagOrder) {
    auto wraith = Card("Wraith", 3);
    // The lock on its own hides nothing: the wraith is still expected in the default list and
    // drops out in the case that ignores locked cards.
    wraith->Locked = true;
    BagObject& bag = Bag("Cards", cards.get(),
                         {Card("Generic"), Card("Zombie", 2), Card("Skeleton"), Card("Ghost"),
                          wraith, Card("Drinker"), Card("Necro")});
    BagObject& ignore = Bag("Ignore", cards.get(), {Card("Ghost")});
    auto& p =
        engine::Scenes::Active()->CreateObject("List").AddComponent<InventoryPooledDataProvider>();
    p.SetBag(&bag);
    p.SetMinionBase(minionBase);
    GetParam().set(p, ignore);
    EXPECT_EQ(Ids(p.FilteredItems()), GetParam().listed);
    EXPECT_EQ(p.GetData().size(), GetParam().listed.size());
}

// The necromancer's card drops out once a minion base is set; with none the race check does not
// apply and the seven cards are listed.
const std::vector<std::string> kAllButNecro = {"card-generic", "card-zombie", "card-skeleton",
                                               "card-ghost",   "card-wraith", "card-drinker"};

// Switching one race off drops two cards here: the skeleton and the generic card, whose race is
// All. A minion type, in contrast, keeps the generic card beside the ghost. Rank 2 leaves just the
// zombie, while rank 0 or an empty exclusion means no filter. The reversed case expects the
// default list back to front.
INSTANTIATE_TEST_SUITE_P(
    Settings, ItemFilterTest,
    ::testing::Values(
        FilterCase{"Defaults", [](auto&, auto&) {}, kAllButNecro},
        FilterCase{"NoMinionBaseListsEveryRace",
                   [](auto& p, auto&) { p.SetMinionBase(nullptr); },
                   {"card-generic", "card-zombie", "card-skeleton", "card-ghost", "card-wraith",
                    "card-drinker", "card-necro"}},
        FilterCase{"OneRaceOffHidesRaceAllToo",
                   [](auto& p, auto&) { p.SetSkeletal(false); },
                   {"card-zombie", "card-ghost", "card-wraith", "card-drinker"}},
        FilterCase{"RarityOff",
                   [](auto& p, auto&) { p.SetRare(false); },
                   {"card-generic", "card-zombie", "card-skeleton", "card-wraith", "card-drinker"}},
        FilterCase{"Rank", [](auto& p, auto&) { p.SetRank(2); }, {"card-zombie"}},
        FilterCase{"RankZeroListsEveryRank", [](auto& p, auto&) { p.SetRank(0); }, kAllButNecro},
        FilterCase{"Exclusion",
                   [](auto& p, auto&) { p.SetExcludeID("card-drinker"); },
                   {"card-generic", "card-zombie", "card-skeleton", "card-ghost", "card-wraith"}},
        FilterCase{"EmptyExclusion", [](auto& p, auto&) { p.SetExcludeID(""); }, kAllButNecro},
        FilterCase{"MinionTypeKeepsTheGenericCard",
                   [](auto& p, auto&) { p.SetMinionType(GeneratorType::Ghost); },
                   {"card-generic", "card-ghost"}},
        FilterCase{"Locked",
                   [](auto& p, auto&) { p.SetIgnoreLocked(true); },
                   {"card-generic", "card-zombie", "card-skeleton", "card-ghost", "card-drinker"}},
        FilterCase{"IgnoredBag",
                   [](auto& p, auto& ignore) { p.SetIgnore(&ignore); },
                   {"card-generic", "card-zombie", "card-skeleton", "card-wraith", "card-drinker"}},
        FilterCase{"Reversed",
                   [](auto& p, auto&) { p.ReverseSorting = true; },
                   {"card-drinker", "card-wraith", "card-ghost", "card-skeleton", "card-zombie",
                    "card-generic"}}),
    [](const auto& p) { return std::string(p.param.name); });

// A fixed-size bag keeps its free places as placeholders: the list shows only the cards.
TEST_F(ListsTest, PlaceholdersAreNotListed) {
    // A free place has index -1, which fits no database entry, and rank and level 0. One stands
    // between the cards and one after them, so the filter has to step over them rather than stop
    // at the first.
    auto freePlace = [] { return std::make_shared<Item>("free-place", -1, 0, 0); };
    BagObject& bag =
        Bag("Cards", cards.get(), {Card("Zombie"), freePlace(), Card("Ghost"), freePlace()});
    auto& p =
        engine::Scenes::Active()->CreateObject("List").AddComponent<InventoryPooledDataProvider>();
    p.SetBag(&bag);
    p.SetMinionBase(minionBase);
    EXPECT_EQ(Ids(p.FilteredItems()), (std::vector<std::string>{"card-zombie", "card-ghost"}));
    EXPECT_EQ(p.GetData().size(), 2u);
}

// With Head set, the hood and the untyped charm are listed and the robe is dropped; None switches
// the filter off, and the three pieces come back.
TEST_F(ListsTest, AnEquipmentTypeKeepsOtherSlotsAndUntypedPieces) {
    auto db = InventoryAssets::Database(R"({"Kind": "Equipment", "Items": [
        {"name": "Hood", "ID": "eq-hood", "EquipmentType": "Head"},
        {"name": "Robe", "ID": "eq-robe", "EquipmentType": "Body"},
        {"name": "Charm", "ID": "eq-charm", "EquipmentType": "None"}], "Fallback": "Hood"})");
    BagObject& bag = Bag("Equipment", db.get(), {});
    for (const char* name : {"Robe", "Hood", "Charm"})
        bag.AddItem(std::make_shared<Item>(db->Find(name)->ID, db->Find(name)->Index, 1, 1), 1,
                    true);
    auto& p =
        engine::Scenes::Active()->CreateObject("List").AddComponent<InventoryPooledDataProvider>();
    p.SetBag(&bag);
    p.SetEquipmentType(EquipmentType::Head);
    EXPECT_EQ(Ids(p.FilteredItems()), (std::vector<std::string>{"eq-hood", "eq-charm"}));
    p.SetEquipmentType(EquipmentType::None);
    EXPECT_EQ(Ids(p.FilteredItems()).size(), 3u);
}

// Fragments are sorted by rarity, lowest first, where cards keep the bag's order. The sort is
// stable: in a bag of rare, uncommon, common, rare the two rare ghosts end up last, the earlier
// one first.
TEST_F(ListsTest, FragmentsAreListedByRarityStableAndReversible) {
    auto frags = InventoryAssets::Database(kFragmentsJson);
    auto frag = [&](const char* name) { return frags->Find(name)->CreateItem(1, 1); };
    // Bag order: rare ghost, uncommon zombie, common undead (race Zombie), a second rare.
    auto ghost2 = frag("Ghost");
    // Both ghosts have the same ID, so the rank is what tells them apart in the check of the
    // order.
    ghost2->Rank = 2;
    BagObject& bag =
        Bag("Fragments", frags.get(), {frag("Ghost"), frag("Zombie"), frag("Undead"), ghost2});
    auto& p =
        engine::Scenes::Active()->CreateObject("List").AddComponent<InventoryPooledDataProvider>();
    p.SetBag(&bag);
    p.SetMinionBase(minionBase);
    const auto slots = p.FilteredItems();
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_EQ(Ids(slots),
              (std::vector<std::string>{"frag-undead", "frag-zombie", "frag-ghost", "frag-ghost"}));
    EXPECT_EQ(slots[2]->Item->Rank, 1) << "one rarity keeps the bag's order";
    p.ReverseSorting = true;
    EXPECT_EQ(Ids(p.FilteredItems()),
              (std::vector<std::string>{"frag-ghost", "frag-ghost", "frag-zombie", "frag-undead"}));
    p.ReverseSorting = false;
    p.SetZombie(false);  // the race fragment is of race Zombie: it goes with its flag
    EXPECT_EQ(Ids(p.FilteredItems()), (std::vector<std::string>{"frag-ghost", "frag-ghost"}));
}

struct MiscCase {
    const char* name;
    InventoryMiscPooledDataProvider::CategoryType category;
    std::vector<std::string> listed;
};
void PrintTo(const MiscCase& c, std::ostream* os) { *os << c.name; }
class MiscCategoryTest : public ListsTest, public ::testing::WithParamInterface<MiscCase> {};

TEST_P(MiscCategoryTest, ListsTheCategorysItems) {
    // Bag order differs from index order: the elixir (index 7) first.
    BagObject& bag = Bag("Misc", misc.get(), {});
    // Elixir stands before Potion, Crypt before Bone and Pages before Tome Z, the reverse of their
    // order by index, so a list left in bag order would fail those cases.
    for (const char* name :
         {"Elixir", "Tokens", "Crypt", "Hearts", "Pages", "Potion", "Bone", "Tome Z", "Coffin"})
        bag.AddItem(Misc(name), 1, true);
    auto& p = engine::Scenes::Active()
                  ->CreateObject("List")
                  .AddComponent<InventoryMiscPooledDataProvider>();
    p.Bag = &bag;
    p.categoryType = GetParam().category;
    std::vector<std::string> ids;
    // The list takes entries of a base type, and the cast gives null for another kind, so the
    // provider has to hand out InventoryPooledData here.
    for (const auto& e : p.GetData())
        ids.push_back(std::dynamic_pointer_cast<InventoryPooledData>(e)->Slot->Item->ID);
    EXPECT_EQ(ids, GetParam().listed);
}

using Cat = InventoryMiscPooledDataProvider::CategoryType;
// Hearts are listed with the currencies, not the consumables, and the coffin turns up in none of
// these categories. The value 9 stands for a category the provider does not know; it has to answer
// with an empty list instead of failing.
INSTANTIATE_TEST_SUITE_P(
    Categories, MiscCategoryTest,
    ::testing::Values(
        MiscCase{
            "ConsumablesByIndexHeartsIncluded", Cat::Consumable, {"misc-potion", "misc-elixir"}},
        MiscCase{"ChestsByIndex", Cat::Chests, {"chest-bone", "chest-crypt"}},
        MiscCase{"SkillCurrenciesByIndex", Cat::SkillCurrency, {"tome-z", "misc-pages"}},
        MiscCase{"MiscCurrenciesInBagOrder", Cat::MiscCurrency, {"misc-tokens", "misc-hearts"}},
        MiscCase{"UnknownCategory", static_cast<Cat>(9), {}}),
    [](const auto& p) { return std::string(p.param.name); });

// The summon provider lists the coffins of its misc bag, but gives nothing once a flag of the main
// provider is off. A change of that flag does not reach it as an event, so the filled list can lag
// behind what GetData would answer.
TEST_F(ListsTest, CoffinsStandBesideTheCardListOnlyWhileItShowsEverything) {
    BagObject& cardsBag = Bag("Cards", cards.get(), {Card("Zombie")});
    BagObject& miscBag =
        Bag("Misc", misc.get(), {Misc("Coffin"), Misc("Hearts"), Misc("Faction Coffin")});
    engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Lists");
    o.SetActive(false);  // set up before the providers are enabled
    auto& main = o.AddComponent<InventoryPooledDataProvider>();
    main.SetBag(&cardsBag);
    auto& summon = o.AddComponent<InventorySummonPooledDataProvider>();
    auto& list = o.CreateChild("Coffins").AddComponent<RecyclingScrollList>();
    summon.MiscBag = &miscBag;
    summon.mainDataProvider = &main;
    summon.ScrollList = &list;
    o.SetActive(true);
    summon.UpdateData();
    EXPECT_EQ(
        Ids(std::vector{std::dynamic_pointer_cast<InventoryPooledData>(list.Entries()[0])->Slot,
                        std::dynamic_pointer_cast<InventoryPooledData>(list.Entries()[1])->Slot}),
        (std::vector<std::string>{"misc-coffin", "misc-faction"}));
    main.SetLegendary(false);
    EXPECT_TRUE(summon.GetData().empty());
    RunFrames(2);
    EXPECT_EQ(list.Entries().size(), 2u) << "the main list's flags do not rebuild it";
    // Pages are no coffin; the addition serves to mark the data dirty. The rebuild on the next
    // frame then reads the switched-off flag and empties the list.
    miscBag.AddItem(Misc("Pages"), 1, false);
    RunFrames(1);
    EXPECT_TRUE(list.Entries().empty()) << "a change of its bag does";
}

TEST_F(ListsTest, AHiddenProviderRebuildsOnItsFirstFrameShownAndLetsGoWhenDestroyed) {
    BagObject& bag = Bag("Cards", cards.get(), {Card("Zombie")});
    // Handlers are counted against this start value, since the bag may already have some.
    const size_t before = bag.OnItemsChanged.Count();
    engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Lists");
    o.SetActive(false);
    auto& list = o.AddComponent<RecyclingScrollList>();
    auto& p = o.AddComponent<InventoryPooledDataProvider>();
    p.Bag = &bag;
    p.ScrollList = &list;
    o.SetActive(true);
    RunFrames(1);  // enabled: listening, nothing dirty yet
    EXPECT_TRUE(list.Entries().empty());
    bag.AddItem(Card("Ghost"), 1, false);
    RunFrames(1);
    EXPECT_EQ(list.Entries().size(), 2u);

    // Hiding stops the per-frame rebuild but keeps the subscription, so the drinker sets the dirty
    // flag and is picked up in the first frame after showing.
    o.SetActive(false);
    bag.AddItem(Card("Drinker"), 1, false);
    RunFrames(2);
    EXPECT_EQ(list.Entries().size(), 2u) << "hidden: no rebuild";
    EXPECT_TRUE(p._isDataDirty) << "but still listening";
    o.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(list.Entries().size(), 3u);
    EXPECT_EQ(bag.OnItemsChanged.Count(), before + 1) << "subscribed once";

    o.SetActive(false);
    // Destroyed while hidden: the handler is still attached at this point, so the destruction
    // itself has to remove it. The count is checked right after, without a frame in between.
    engine::Engine::DestroyNow(o);
    EXPECT_EQ(bag.OnItemsChanged.Count(), before) << "a destroyed provider leaves no handler";
    bag.AddItem(Card("Skeleton"), 1, false);  // and nothing reaches it
}

TEST_F(ListsTest, SetBagMovesTheSubscriptionWithoutRebuilding) {
    BagObject& a = Bag("A", cards.get(), {Card("Zombie")});
    BagObject& b = Bag("B", cards.get(), {Card("Ghost"), Card("Wraith")});
    engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Lists");
    auto& list = o.AddComponent<RecyclingScrollList>();
    auto& p = o.AddComponent<InventoryPooledDataProvider>();
    p.ScrollList = &list;
    p.SetBag(&a);
    p.UpdateData();
    ASSERT_EQ(list.Entries().size(), 1u);
    const size_t aHandlers = a.OnItemsChanged.Count();
    // SetBag detaches from a and follows b, but neither rebuilds nor marks the data dirty, which
    // is why the list keeps a's one entry through the next frame.
    p.SetBag(&b);
    EXPECT_EQ(a.OnItemsChanged.Count(), aHandlers - 1);
    RunFrames(1);
    EXPECT_EQ(list.Entries().size(), 1u) << "the list follows at the next update";
    // UpdateData without an argument filled the list at once above; this call with false is given
    // a frame before the check.
    p.UpdateData(false);
    RunFrames(1);
    EXPECT_EQ(list.Entries().size(), 2u);
}

}  // namespace
}  // namespace dusk::test
