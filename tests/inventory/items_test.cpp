// Items and their definitions: identity, the equipment rarity of a rank, the seen state,
// database lookup, the definitions' creation rules, and creating, rolling, rerolling and
// upgrading items.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "core/events/EventManager.h"
#include "inventory/Item.h"
#include "inventory/SkinObject.h"
#include "inventory/WardrobeManager.h"
#include "platform/FormatError.h"
#include "tests/inventory/InventoryFixture.h"

namespace dusk::test {
namespace {

// Checks how definitions turn into items and how those items change afterwards. A database is read
// from JSON, its entries settle their type and ID, and CreateItem then makes an item with an
// index, rank, level and, for equipment, rolled stats and a picture. ItemsTest covers what needs
// only the definitions, while EquipmentItemTest starts the inventory first. Several tests count
// events around a change, because other parts of the game learn of it that way.
class ItemsTest : public EngineTest {
  protected:
    InventoryAssets assets;
};

TEST_F(ItemsTest, IdentityComesFromTheDefinitionOrIsANewGuid) {
    const ItemObject& zombie = *assets.cards->GetItem(1);
    auto a = zombie.CreateItem(2, 3), b = zombie.CreateItem(2, 3);
    EXPECT_EQ(a->ID, "card-zombie");
    EXPECT_TRUE(a->ID == b->ID && a->Index == b->Index && a->Rank == b->Rank &&
                a->Level == b->Level);
    EXPECT_EQ(a->Index, 1);
    EXPECT_EQ(a->SpriteIndex, ArrayIndex2D(-1, -1));

    // A definition without an ID passes none on, so each item made from it gets a new one, and two
    // choice chests stay separate items. The Zombie card above has an ID, so its items all share
    // it.
    const ItemObject& choice = *assets.chests->GetItem(2);  // a selection chest has no ID
    ASSERT_TRUE(choice.ID.empty());
    EXPECT_NE(choice.CreateItem(1, 1)->ID, choice.CreateItem(1, 1)->ID);

    const Item placeholder(nullptr, 0, 0);
    EXPECT_EQ(placeholder.Index, -1);
    EXPECT_EQ(placeholder.Rank, 0);
    EXPECT_EQ(placeholder.Level, 0);
    // The pattern is that of a random (version 4) GUID: the third group starts with 4 and the
    // fourth with 8, 9, a or b, in lower case.
    static const std::regex guid(
        "[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    EXPECT_TRUE(std::regex_match(placeholder.ID, guid)) << placeholder.ID;

    std::set<std::string> many;
    for (int i = 0; i < 500; ++i) many.insert(Item(nullptr, 0, 0).ID);
    EXPECT_EQ(many.size(), 500u);
}

TEST(EquipmentRarity, FollowsTheRankInStepsOfFive) {
    // The pairs sit on both sides of the steps: ranks 1 to 5 give rarity 1, 6 to 10 give 2, and 21
    // to 25 give 5. Rank 0, which placeholders have, also counts as rarity 1.
    const std::pair<int, int> cases[] = {{0, 1},  {1, 1},  {5, 1},  {6, 2},  {10, 2},
                                         {11, 3}, {16, 4}, {20, 4}, {21, 5}, {25, 5}};
    for (auto [rank, rarity] : cases)
        EXPECT_EQ(static_cast<int>(EquipmentObject::CurrentItemRarity(rank)), rarity) << rank;
}

TEST_F(ItemsTest, SeenChangesOnlyForWatchedSourcesAndOnlyOnce) {
    Item item("x", 1, 1, 1);
    int listened = 0;
    item.SeenChanged.AddLambda([&] { ++listened; });
    EXPECT_EQ(Count(EventManager::ITEM_SEEN, [&] { item.SetSeen(true, "pressed"); }), 1);
    EXPECT_TRUE(item.Seen);
    EXPECT_EQ(listened, 1);
    EXPECT_EQ(Count(EventManager::ITEM_SEEN, [&] { item.SetSeen(true, "pressed"); }), 0);
    // From "TeamBag" neither value has an effect. The false matters most, since it differs from
    // the current state and would clear the mark if that source were watched.
    for (bool value : {false, true})
        EXPECT_EQ(Count(EventManager::ITEM_SEEN, [&] { item.SetSeen(value, "TeamBag"); }), 0);
    EXPECT_TRUE(item.Seen);
    EXPECT_EQ(listened, 1);
    // "CardsBag" is a watched source, and it shows that the seen mark can be taken back as well as
    // set.
    item.SetSeen(false, "CardsBag");
    EXPECT_FALSE(item.Seen);
    EXPECT_EQ(listened, 2);
}

TEST_F(ItemsTest, DatabaseGivesEntriesByPositionAndTheFallbackElse) {
    auto db = InventoryAssets::Database(R"({"Kind": "MinionCard", "Items": [
        {"name": "A"}, null, {"name": "C", "Kind": "Misc"}],
        "Fallback": {"name": "Spare", "ItemRarity": "Rare"}})");
    ASSERT_EQ(db->Items.size(), 3u);
    EXPECT_EQ(db->GetItem(0)->name, "A");
    EXPECT_EQ(db->GetItem(2)->Index, 2);
    EXPECT_NE(dynamic_cast<MiscObject*>(db->GetItem(2)), nullptr) << "a kind per entry";
    EXPECT_NE(dynamic_cast<MinionCardObject*>(db->GetItem(0)), nullptr);
    // Position 1 holds the null entry, which keeps its place so that "C" stays at index 2. The
    // others lie outside the list, and all four get the fallback, so a stale or negative index
    // still gives a definition.
    for (int index : {1, -1, 3, 99}) EXPECT_EQ(db->GetItem(index)->name, "Spare") << index;
    EXPECT_EQ(db->Fallback->ItemRarity, ItemRarity::Rare);

    // Four ways a definition can fail to load: an unknown kind, a lottery that names a missing
    // entry, a fallback "N" where the only item is "M", and a list that is not a list. Binding
    // must throw at once, so that the error does not surface later when an item is created.
    for (const char* bad :
         {R"({"Items": [{"Kind": "Wand"}]})",
          R"({"Kind": "Misc", "Items": [{"name": "L", "Random": true,
                                 "RandomObjects": ["Missing"]}]})",
          R"({"Kind": "Misc", "Items": [{"name": "M"}], "Fallback": "N"})", R"({"Items": 5})"}) {
        ItemDatabaseObject broken;
        EXPECT_THROW(broken.Bind(bad), platform::FormatError) << bad;
    }
}

TEST_F(ItemsTest, DefinitionsTakeTheirFamilyAndIdentityWhenCreated) {
    auto db = InventoryAssets::Database(R"({"Items": [
        {"Kind": "Chest", "name": "chest"},
        {"Kind": "Chest", "name": "choice", "Selection": true},
        {"Kind": "MinionFragment", "name": "fragment"},
        {"Kind": "MinionFragment", "name": "named fragment", "ID": "f", "ItemType": "Misc"},
        {"Kind": "Misc", "name": "misc"},
        {"Kind": "Misc", "name": "lottery", "Random": true, "ItemType": "Skin"},
        {"Kind": "MinionCard", "name": "card", "ItemType": "Chest"},
        {"Kind": "Equipment", "name": "equipment"},
        {"Kind": "Necromancer", "name": "necromancer"}]})");
    // Whether a type given in the JSON survives depends on the kind: the fragment keeps its "Misc"
    // and the lottery its "Skin", but the card is made a MinionCard despite "Chest". `gotGuid`
    // marks the entries that had no ID and were given one.
    struct Case {
        const char* name;
        ItemType type;
        bool gotGuid;
    };
    const Case cases[] = {{"chest", ItemType::Chest, true},
                          {"choice", ItemType::Chest, false},
                          {"fragment", ItemType::MinionFragment, true},
                          {"named fragment", ItemType::Misc, false},
                          {"misc", ItemType::Misc, true},
                          {"lottery", ItemType::Skin, false},
                          {"card", ItemType::MinionCard, false},
                          {"equipment", ItemType::Equipment, false},
                          {"necromancer", ItemType::Necromancer, false}};
    for (const Case& c : cases) {
        const ItemObject* d = db->Find(c.name);
        ASSERT_NE(d, nullptr) << c.name;
        EXPECT_EQ(d->ItemType, c.type) << c.name;
        // A GUID in text form has 36 characters, 32 digits and 4 dashes, so the length tells it
        // from an empty ID or a short one such as "f".
        EXPECT_EQ(d->ID.size() == 36, c.gotGuid) << c.name << " " << d->ID;
    }
    EXPECT_EQ(db->Find("named fragment")->ID, "f");
}

TEST_F(ItemsTest, ALotteryGivesAnItemOfADrawnEntry) {
    // The fixed seed makes the draws repeat from run to run, so whether 40 of them reach both
    // tomes does not depend on luck.
    engine::Random::Seed(3);
    const ItemObject& lottery = *assets.misc->Find("Any Tome");
    std::set<std::string> ids;
    for (int i = 0; i < 40; ++i) {
        auto item = lottery.CreateItem(1, 1);
        EXPECT_NE(item->Index, lottery.Index);
        ids.insert(item->ID);
    }
    EXPECT_EQ(ids, (std::set<std::string>{"tome-e", "tome-z"}));
}

TEST_F(ItemsTest, SelectionChestListsTheReleasedMinionsInTypeOrder) {
    UseTestRoster();
    // The ghost is taken out of the released minions, so the list must come from the release state
    // and not simply repeat the roster.
    SetReleased(GeneratorType::Ghost, false);
    auto item = assets.chests->Find("Choice")->CreateItem(1, 1);
    EXPECT_EQ(item->MinionsAvailable, (std::vector{GeneratorType::Zombie, GeneratorType::Skeleton,
                                                   GeneratorType::Wraith, GeneratorType::Drinker}));
    EXPECT_TRUE(assets.chests->Find("Bone")->CreateItem(1, 1)->MinionsAvailable.empty());
}

TEST_F(ItemsTest, ASkinItemUnlocksItsSkin) {
    WardrobeSkin skin;
    skin.Unlockable = true;
    SkinObject definition;
    definition.Skin = &skin;
    // This definition is built by hand and not bound by a database, so the test calls OnEnable
    // itself before using it.
    definition.OnEnable();
    EXPECT_TRUE(WardrobeManager::IsSkinLocked(&skin));
    // Creating the item is what unlocks the skin; nobody has to add it to a bag or use it. Code
    // that creates a skin item just to look at it would unlock the skin as well.
    auto item = definition.CreateItem(1, 1);
    EXPECT_FALSE(WardrobeManager::IsSkinLocked(&skin));
    EXPECT_EQ(definition.ItemType, ItemType::Skin);
}

// Equipment needs the inventory's equipment settings.
class EquipmentItemTest : public InventoryTest {
  protected:
    void SetUp() override {
        InventoryTest::SetUp();
        Start();
    }
    // The cast is to a reference, so an entry of another kind throws std::bad_cast, and the test
    // fails there instead of going on with a null pointer.
    const EquipmentObject& Equipment(const char* name) {
        return dynamic_cast<const EquipmentObject&>(*assets.equipment->Find(name));
    }
};

TEST_F(EquipmentItemTest, NewPiecesRollTheStatCountOfTheirRarity) {
    // Ranks 1 and 5 are the ends of the first rarity and roll two stats, while 6 and 10 are the
    // ends of the second and roll three.
    const std::pair<int, size_t> cases[] = {{1, 2}, {5, 2}, {6, 3}, {10, 3}};
    for (auto [rank, stats] : cases) {
        auto item = Equipment("Robe").CreateItem(rank, 1);
        ASSERT_EQ(item->Stats.size(), stats) << rank;
        for (const ItemStat& s : item->Stats) {
            EXPECT_NE(std::find(EquipmentSettings::AllStats.begin(),
                                EquipmentSettings::AllStats.end(), s.Type),
                      EquipmentSettings::AllStats.end());
            EXPECT_GT(s.Amount, 0);
        }
    }
}

TEST_F(EquipmentItemTest, PictureComesFromTheEntryOfTheRanksRarity) {
    std::set<int> drawn;
    for (int i = 0; i < 30; ++i) {
        auto item = Equipment("Hood").CreateItem(3, 1);
        // The first number is the position of the rarity's entry and the second the picture drawn
        // from it. Rank 3 is rarity 1, so entry 0 with picture 0 or 1; rank 6 is rarity 2, so
        // entry 1. An empty entry gives (-1, -1), but a missing one throws.
        EXPECT_EQ(item->SpriteIndex.i, 0);
        drawn.insert(item->SpriteIndex.j);
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1}));
    EXPECT_EQ(Equipment("Hood").CreateItem(6, 1)->SpriteIndex, ArrayIndex2D(1, 0));
    EXPECT_EQ(Equipment("Hood").CreateItem(11, 1)->SpriteIndex, ArrayIndex2D(-1, -1))
        << "an entry without pictures chooses none";
    EXPECT_EQ(Equipment("Robe").CreateItem(6, 1)->SpriteIndex, ArrayIndex2D(-1, -1));
    EXPECT_THROW(Equipment("Hood").CreateItem(16, 1), std::runtime_error) << "no entry for 4";
}

TEST_F(EquipmentItemTest, RandomEquipmentGivesAPieceOfADrawnEntry) {
    std::set<std::string> ids;
    for (int i = 0; i < 30; ++i) {
        auto item = Equipment("Any").CreateItem(1, 1);
        EXPECT_NE(item->Index, Equipment("Any").Index);
        EXPECT_EQ(item->Stats.size(), 2u);
        ids.insert(item->ID);
    }
    EXPECT_EQ(ids, (std::set<std::string>{"eq-hood", "eq-robe"}));
}

TEST_F(EquipmentItemTest, RanksOpenStatSlotsOnlyWhenTheyAreRolled) {
    auto item = Equipment("Robe").CreateItem(5, 1);
    item->RollStats(EquipmentType::Body);
    EXPECT_EQ(item->Stats.size(), 2u) << "a full item rolls nothing more";
    // Rank 6 belongs to the next rarity, which has three stats, yet without an equipment type the
    // list stays at two. The next call passes the type, so rank 7 also rolls the stat that was
    // still open.
    item->AddRank(1);
    EXPECT_EQ(item->Stats.size(), 2u);
    item->AddRank(1, EquipmentType::Body);
    EXPECT_EQ(item->Rank, 7);
    EXPECT_EQ(item->Stats.size(), 3u);
}

TEST_F(EquipmentItemTest, RerollsKeepTheListShapeAndTellTheGame) {
    auto item = Equipment("Robe").CreateItem(1, 1);
    // A copy, so it keeps the old value while the stat at index 0 is rolled again, and the
    // comparison shows that the neighbour was left alone.
    const ItemStat second = item->Stats[1];
    EXPECT_EQ(
        Count(EventManager::EQUIPMENT_REROLLED, [&] { item->RerollStat(EquipmentType::Body, 0); }),
        1);
    ASSERT_EQ(item->Stats.size(), 2u);
    EXPECT_EQ(item->Stats[1], second);
    EXPECT_THROW(item->RerollStat(EquipmentType::Body, 2), std::out_of_range);
    EXPECT_EQ(
        Count(EventManager::EQUIPMENT_REROLLED, [&] { item->RerollStats(EquipmentType::Body); }),
        1);
    EXPECT_EQ(item->Stats.size(), 2u);
}

TEST_F(EquipmentItemTest, UpgradeScalesEachStatByItsTableAndLeavesTheRank) {
    Item item("eq-robe", 1, 2, 1);
    item.AddStat(ItemStat(RaceType::All, StatType::Health, 12));
    // Position 0 puts Damage in front of Health, so Stats[0] below is the Damage stat although it
    // was added second.
    item.AddStat(ItemStat(RaceType::Zombie, StatType::Damage, 3), 0);
    // Each stat is multiplied by the new table value over the old one, and the two types have
    // different tables. The amounts change but Rank stays at 2 and no reroll event is raised, so a
    // caller has to see to both itself.
    EXPECT_EQ(Count(EventManager::EQUIPMENT_REROLLED, [&] { item.UpgradeStats(3); }), 0);
    EXPECT_EQ(item.Rank, 2);
    EXPECT_DOUBLE_EQ(item.Stats[0].Amount, 7.5);  // 3 x 5 / 2
    EXPECT_DOUBLE_EQ(item.Stats[1].Amount, 30);   // 12 x 50 / 20
    EXPECT_THROW(item.AddStat(ItemStat(), 5), std::out_of_range);
}

}  // namespace
}  // namespace dusk::test
