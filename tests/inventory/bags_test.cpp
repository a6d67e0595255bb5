// Bags: merging identical items, the multi-key sort, fixed-size bags with placeholders,
// removals passed on to child bags, re-pointing on load, and the change events.
#include <gtest/gtest.h>

#include "core/events/EventManager.h"
#include "inventory/BagObject.h"
#include "tests/inventory/InventoryFixture.h"

namespace dusk::test {
namespace {

// Bags here come from the assets object, and each test works on them directly, without an
// inventory manager. Changes are observed through the bag's own three events and through the
// global ITEM_SEEN event.
class BagsTest : public EngineTest {
  protected:
    // A card bag as its asset makes it.
    BagObject& Bag(const std::string& name = "CardsBag", bool fixed = false, int size = 64) {
        BagObject& b = assets.NewBag(name, assets.cards.get(), fixed, size);
        // NewBag does not enable the bag. A test that needs child bags or contents in place before
        // enabling calls NewBag itself and runs OnEnable later.
        b.OnEnable();
        return b;
    }
    // Makes a new Item on each call. Two calls with equal arguments give equal but separate
    // objects, so merges and removals in these tests cannot rest on pointer identity. Index 1 is
    // the zombie, 2 the skeleton and 3 the ghost.
    std::shared_ptr<Item> Card(int index, int rank = 1, int level = 1) {
        return assets.cards->GetItem(index)->CreateItem(rank, level);
    }
    // The (level, rank) of each slot, placeholders included.
    static std::vector<std::pair<int, int>> Order(const BagObject& bag) {
        std::vector<std::pair<int, int>> out;
        // Reads the item of each slot without a check, so it suits bags whose slots all have an
        // item; a placeholder has one too.
        for (const auto& s : bag.Container.Items) out.emplace_back(s->Item->Level, s->Item->Rank);
        return out;
    }
    // Counts the events a bag raises, and whether they carried arguments.
    struct Tally {
        int changed = 0, added = 0, removed = 0, withArgs = 0;
        // The lambdas hold this object's address and are not removed, so a Tally must stay where
        // it was built and outlive the last event of its bag. It counts from its construction on,
        // which is why tests build it after filling the bag. Only change events add to withArgs.
        explicit Tally(BagObject& bag) {
            bag.OnItemsChanged.AddLambda([this](BagObject&, const BagObject::ItemsEventArgs* a) {
                ++changed;
                withArgs += a != nullptr;
            });
            bag.OnItemsAdded.AddLambda([this](BagObject&, auto*) { ++added; });
            bag.OnItemsRemoved.AddLambda([this](BagObject&, auto*) { ++removed; });
        }
    };
    InventoryAssets assets;
};

TEST_F(BagsTest, IdenticalItemsShareOneSlot) {
    struct Case {
        const char* name;
        std::shared_ptr<Item> second;
        size_t slots;
    };
    // Built by hand, because the definition with this ID gives items of index 1. It shows that an
    // equal ID, rank and level are not enough for a merge: the index has to match as well.
    auto sameIdOtherIndex = std::make_shared<Item>("card-zombie", 2, 1, 1);
    const Case cases[] = {
        {"same definition, rank and level", Card(1), 1},
        {"another rank", Card(1, 2), 2},
        {"another level", Card(1, 1, 3), 2},
        {"same ID, another index", sameIdOtherIndex, 2},
        {"another definition", Card(2), 2},
    };
    for (const Case& c : cases) {
        BagObject& bag = Bag();
        ASSERT_TRUE(bag.AddItem(Card(1), 2, false));
        ASSERT_TRUE(bag.AddItem(c.second, 3, false));
        EXPECT_EQ(bag.Container.Items.size(), c.slots) << c.name;
        if (c.slots == 1) {
            // The merged slot adds up the amounts: 2 + 3 = 5.
            EXPECT_EQ(bag.Container.Items[0]->Amount, 5) << c.name;
        }
    }
}

TEST_F(BagsTest, AMergeNeitherSortsNorRaisesItemSeen) {
    BagObject& bag = Bag();
    bag.AddItem(Card(1, 1, 5), 1, false);
    bag.AddItem(Card(2, 1, 1), 1, false);
    // The bag is sorted as levels 5, 1 at this point. Raising the second to 9 means that any sort
    // from here on would move it to the front.
    bag.Container.Items[1]->Item->Level = 9;  // changed in place: out of order until a sort
    int seen = 0;
    // ITEM_SEEN is shared by the whole program and the lambda refers to a local variable, so the
    // handler has to be removed before the test ends.
    auto h = EventManager::ITEM_SEEN.AddLambda([&](const EventSender&) { ++seen; });
    Tally tally(bag);
    bag.AddItem(Card(1, 1, 5), 4, false);
    EventManager::ITEM_SEEN.Remove(h);
    EXPECT_EQ(seen, 0);
    // Still 5 before 9, so the merge did not sort; a sort would give 9, 5.
    EXPECT_EQ(Order(bag), (std::vector<std::pair<int, int>>{{5, 1}, {9, 1}}));
    EXPECT_EQ(tally.changed, 1);
    EXPECT_EQ(tally.added, 1);
    EXPECT_EQ(tally.withArgs, 1);
}

TEST_F(BagsTest, AmountsMayGoToZeroOrBelow) {
    BagObject& bag = Bag();
    bag.AddItem(Card(1), 3, false);
    // 3 - 3 leaves an amount of 0, and the slot is kept. Adding a negative amount is therefore not
    // the same as RemoveItem.
    bag.AddItem(Card(1), -3, false);
    ASSERT_EQ(bag.Container.Items.size(), 1u);
    EXPECT_EQ(bag.Container.Items[0]->Amount, 0) << "the slot stays";
    // A negative amount for an item the bag lacks still makes a new slot.
    bag.AddItem(Card(2), -4, false);
    EXPECT_EQ(bag.GetBagSlot("card-skeleton")->Amount, -4);
}

TEST_F(BagsTest, SortsByLevelRankRarityAndMinionTypeDescending) {
    BagObject& bag = Bag();
    bag.AddItem(Card(1, 1, 3), 1, false);
    bag.AddItem(Card(1, 2, 3), 1, false);
    bag.AddItem(Card(1, 1, 5), 1, false);
    // Level is compared before rank: (5, 1) leads although (3, 2) has the higher rank. Rank then
    // decides between the two slots of level 3.
    EXPECT_EQ(Order(bag), (std::vector<std::pair<int, int>>{{5, 1}, {3, 2}, {3, 1}}));

    BagObject& byKind = Bag("Other");
    // Level and rank are 1 for all five, which leaves rarity and minion type to decide. The cards
    // are added out of order, so the expected list cannot come from the order of adding.
    for (int index : {1, 5, 3, 2, 4}) byKind.AddItem(Card(index), 1, false);
    std::vector<std::string> ids;
    for (const auto& item : byKind.Items()) ids.push_back(item->ID);
    // Legendary, Epic, Rare, then the two Uncommon cards by minion type (Skeleton 1, Zombie 0).
    EXPECT_EQ(ids, (std::vector<std::string>{"card-drinker", "card-wraith", "card-ghost",
                                             "card-skeleton", "card-zombie"}));
}

TEST_F(BagsTest, EqualKeysKeepTheirOrderAndANewSlotGoesBehind) {
    BagObject& misc = assets.NewBag("MiscBag", assets.misc.get());  // no minion-type key
    misc.OnEnable();
    for (const char* name : {"Tome E", "Tome N", "Hearts", "Dust"})
        misc.AddItem(assets.misc->Find(name)->CreateItem(1, 1), 1, false);
    std::vector<std::string> ids;
    for (const auto& item : misc.Items()) ids.push_back(item->ID);
    // The result is the order of adding. Were a new slot placed ahead of its equals, Dust would
    // come first.
    EXPECT_EQ(ids, (std::vector<std::string>{"tome-e", "tome-n", "misc-hearts", "misc-dust"}));

    BagObject& unsorted = Bag("Team");
    // With sorting on, the card of level 7 would move ahead of the one of level 1.
    unsorted.IgnoreSorting = true;
    unsorted.AddItem(Card(1, 1, 1), 1, false);
    unsorted.AddItem(Card(1, 1, 7), 1, false);
    EXPECT_EQ(Order(unsorted), (std::vector<std::pair<int, int>>{{1, 1}, {7, 1}}));
}

TEST_F(BagsTest, AFixedSizeBagKeepsItsSlotsWithPlaceholders) {
    BagObject& bag = Bag("CardsBag", true, 5);
    // The size of the container counts placeholders, while Count leaves them out: 5 slots, 0
    // items.
    EXPECT_EQ(bag.Container.Items.size(), 5u);
    EXPECT_EQ(bag.Count(), 0);
    ASSERT_TRUE(bag.AddItem(Card(1), 1, false));
    ASSERT_TRUE(bag.AddItem(Card(2), 1, false));
    EXPECT_EQ(bag.Container.Items.size(), 5u);
    EXPECT_EQ(bag.Count(), 2);
    EXPECT_FALSE(bag.Container.Items[0]->IsPlaceholder()) << "cards sort before placeholders";

    // The slot holds 1 and 7 are asked for. The call succeeds, the slot is emptied and a
    // placeholder takes its place, so there are still 5 slots and the skeleton remains.
    ASSERT_TRUE(bag.RemoveItem(Card(1), 7, false)) << "more than the slot holds";
    EXPECT_EQ(bag.Container.Items.size(), 5u);
    EXPECT_EQ(bag.Count(), 1);

    // With the skeleton these four fill all 5 slots, so no placeholder is left to give way to a
    // new item.
    for (int index : {1, 3, 4, 5}) ASSERT_TRUE(bag.AddItem(Card(index), 1, false));
    Tally tally(bag);
    // Rank 2 keeps this zombie from merging with the stored one of rank 1, so it would need a slot
    // of its own. The zombie of rank 1 below needs none.
    EXPECT_FALSE(bag.AddItem(Card(1, 2), 1, false)) << "full: nothing stored, reported";
    EXPECT_EQ(bag.Count(), 5);
    EXPECT_EQ(tally.changed + tally.added, 0);
    EXPECT_TRUE(bag.AddItem(Card(1), 1, false)) << "a merge still fits";

    // A second tally, so that the merge just above is not part of the counts.
    Tally cleared(bag);
    bag.Clear();
    EXPECT_EQ(bag.Container.Items.size(), 5u);
    EXPECT_EQ(bag.Count(), 0);
    EXPECT_EQ(cleared.removed, 1);
    EXPECT_GE(cleared.changed, 1);
    // Clearing a fixed-size bag may raise further changes, and their number is left open. All but
    // one must carry arguments: with 6 changes, withArgs has to be 5.
    EXPECT_EQ(cleared.withArgs, cleared.changed - 1) << "the clearing event has no arguments";
}

TEST_F(BagsTest, ClearRaisesOneChangeAndOneRemovalWithoutArguments) {
    BagObject& bag = Bag();
    bag.AddItem(Card(1), 1, false);
    Tally tally(bag);
    bag.Clear();
    // Exactly one here, unlike the fixed-size bag above, which may raise more while it is cleared.
    EXPECT_EQ(tally.changed, 1);
    EXPECT_EQ(tally.removed, 1);
    EXPECT_EQ(tally.withArgs, 0);
    EXPECT_EQ(bag.Count(), 0);
}

TEST_F(BagsTest, AMaxedBagRefusesEverything) {
    BagObject& bag = Bag();
    // The bag is empty and has room for 64, so the refusal comes from this flag and not from its
    // size.
    bag.ForceMaxed = true;
    Tally tally(bag);
    EXPECT_FALSE(bag.AddItem(Card(1), 1, false));
    EXPECT_TRUE(bag.Container.Items.empty());
    EXPECT_EQ(tally.changed, 0);
}

TEST_F(BagsTest, SilentAdditionsLeaveTheCountUntilTheNextChange) {
    BagObject& bag = Bag();
    bag.AddItem(Card(1), 1, false);
    // Silent, as the last argument says: the item is stored, but Count keeps the number from the
    // last change until ItemsChanged takes it again.
    bag.AddItem(Card(2), 1, true);
    EXPECT_EQ(bag.Count(), 1);
    bag.ItemsChanged();
    EXPECT_EQ(bag.Count(), 2);
}

TEST_F(BagsTest, RemovalReportsAndReachesEveryChildThatHoldsTheItem) {
    BagObject& team = Bag("Team");
    BagObject& other = Bag("Other");
    BagObject& cards = Bag();
    cards.ChildBags = {&team, &other};
    auto zombie = Card(1);
    cards.AddItem(zombie, 3, false);
    team.AddItem(zombie, 1, false);
    Tally teamTally(team), otherTally(other);

    // A failed removal must not be passed on to the children either.
    EXPECT_FALSE(cards.RemoveItem(Card(2), 1, false)) << "not in the bag";
    EXPECT_EQ(teamTally.removed, 0);

    // A fresh, equal card is enough to find the slot. The parent goes from 3 to 2 and keeps its
    // slot, yet the same removal of 1 empties the team's slot, so the child loses the item while
    // the parent still has some.
    EXPECT_TRUE(cards.RemoveItem(Card(1), 1, false));
    EXPECT_EQ(cards.GetBagSlot("card-zombie")->Amount, 2);
    EXPECT_EQ(team.Count(), 0);
    EXPECT_EQ(teamTally.removed, 1);
    EXPECT_EQ(otherTally.removed, 0) << "a child without the item raises nothing";
}

TEST_F(BagsTest, InitialisingDropsFromChildrenWhatTheParentLacks) {
    BagObject& team = Bag("Team");
    team.AddItem(Card(1), 1, false);
    team.AddItem(Card(2), 1, false);
    BagObject& cards = assets.NewBag("CardsBag", assets.cards.get());
    // The child list and the parent's contents are set before OnEnable, because that call compares
    // the two and drops the zombie, which the parent lacks.
    cards.ChildBags = {&team};
    cards.AddItem(Card(2), 1, false);
    cards.OnEnable();
    ASSERT_EQ(team.Count(), 1);
    EXPECT_EQ(team.Items().front()->ID, "card-skeleton");
}

TEST_F(BagsTest, LoadingRepointsChildrenToTheParentsItems) {
    BagObject& team = Bag("Team");
    BagObject& cards = Bag();
    cards.ChildBags = {&team};
    auto parentItem = std::make_shared<Item>("card-zombie", 1, 2, 4);
    // Equal in value to the parent's item but a separate object, so the pointer comparison below
    // can tell whether the child was re-pointed.
    auto childItem = std::make_shared<Item>("card-zombie", 1, 2, 4);
    // The type needs its namespace here, because the fixture's method of the same name hides it.
    dusk::Bag stored;
    stored.Size = 12;
    stored.Items = {std::make_shared<BagSlot>("card-zombie", parentItem, 3), nullptr,
                    std::make_shared<BagSlot>("broken", nullptr, 1)};
    dusk::Bag storedTeam;
    storedTeam.Items = {std::make_shared<BagSlot>("card-zombie", childItem, 1)};
    // The child is loaded first: loading the parent is what re-points its slots, so they must
    // exist by then.
    team.Load(storedTeam);
    Tally tally(cards);
    int seen = 0;
    auto h = EventManager::ITEM_SEEN.AddLambda([&](const EventSender&) { ++seen; });
    cards.Load(stored);
    EventManager::ITEM_SEEN.Remove(h);

    EXPECT_EQ(cards.Size(), 12) << "the stored size, unchecked";
    EXPECT_EQ(cards.Container.Items.size(), 1u) << "slots without an item are dropped";
    EXPECT_EQ(team.Container.Items[0]->Item, parentItem);
    parentItem->Rank = 3;
    // The rank was changed on the parent's item alone. Reading it through the team shows that both
    // bags hold one object.
    EXPECT_EQ(team.Items().front()->Rank, 3);
    EXPECT_EQ(tally.changed, 1);
    EXPECT_EQ(tally.added, 1);
    // A load reports its change and its addition once for the whole bag, without arguments,
    // however many slots it brings.
    EXPECT_EQ(tally.withArgs, 0);
    EXPECT_EQ(seen, 1);
}

TEST_F(BagsTest, NeighboursAndSwaps) {
    BagObject& bag = Bag("Team");
    // Keeps the order zombie, skeleton, ghost. A sort would put the ghost first for its rarity,
    // and the neighbours below would differ.
    bag.IgnoreSorting = true;
    for (int index : {1, 2, 3}) bag.AddItem(Card(index), 1, false);
    const Item& first = *bag.Container.Items[0]->Item;
    const Item& last = *bag.Container.Items[2]->Item;
    EXPECT_EQ(bag.PreviousItem(first), nullptr);
    EXPECT_EQ(bag.NextItem(last), nullptr);
    EXPECT_EQ(bag.NextItem(first)->ID, "card-skeleton");
    EXPECT_EQ(bag.PreviousItem(last)->ID, "card-skeleton");
    // An item the bag does not hold has no neighbour, so the answer is null, as at either end.
    EXPECT_EQ(bag.NextItem(*Card(4)), nullptr);

    bag.SwapItems(*bag.Container.Items[0], *bag.Container.Items[2]);
    EXPECT_EQ(bag.Container.Items[0]->ID, "card-ghost");
    // This slot was not taken from the bag, so there is no position to swap with and the call
    // throws.
    const BagSlot stranger("x", Card(1), 1);
    EXPECT_THROW(bag.SwapItems(*bag.Container.Items[0], stranger), std::out_of_range);
}

TEST_F(BagsTest, AddingToAWatchedBagMarksASeenItemNewAgain) {
    // The two bags differ only in their name, and the name decides whether an added item becomes
    // new again.
    for (auto [name, unseen] : {std::pair{"CardsBag", true}, {"TeamBag", false}}) {
        BagObject& bag = Bag(name);
        auto card = Card(1);
        card->SetSeen(true, "pressed");
        bag.AddItem(card, 1, false);
        // Checked on the caller's own card: adding it changes the Seen flag of the object passed
        // in.
        EXPECT_EQ(!card->Seen, unseen) << name;
    }
}

}  // namespace
}  // namespace dusk::test
