// The reward record and the item lookup: which database a reward names, the fallback for an
// unknown index, and none for everything else.
#include "inventory/RewardHelper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "inventory/ChestObject.h"
#include "inventory/EquipmentObject.h"
#include "inventory/MinionCardObject.h"
#include "inventory/MinionFragmentObject.h"
#include "inventory/MiscObject.h"
#include "inventory/SkinObject.h"
#include "platform/Json.h"
#include "platform/Nrbf.h"
#include "tests/support/EngineTest.h"

namespace dusk {
namespace {

template <class Kind>
std::unique_ptr<ItemDatabaseObject> MakeDatabase(const std::string& name, int count) {
    auto db = std::make_unique<ItemDatabaseObject>();
    for (int i = 0; i < count; ++i) {
        auto item = std::make_shared<Kind>();
        item->ID = name + std::to_string(i);
        item->Index = i;
        db->Items.push_back(item);
    }
    db->Fallback = std::make_shared<Kind>();
    db->Fallback->ID = name + "-fallback";
    return db;
}

RewardConfig Item(ItemType type, int index) {
    RewardConfig c;
    c.type = RewardType::Item;
    c.itemType = type;
    c.itemIndex = index;
    return c;
}

class RewardHelperTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        helper = RewardHelper::Instance();
        ASSERT_NE(helper, nullptr) << "assets/Managers/RewardHelper.json is missing";
        helper->miscDatabase = misc.get();
        helper->fragmentsDatabase = fragments.get();
        helper->chestsDatabase = chests.get();
        helper->equipmentDatabase = equipment.get();
        helper->cardsDatabase = cards.get();
        helper->skinsDatabase = skins.get();
    }
    RewardHelper* helper = nullptr;
    std::unique_ptr<ItemDatabaseObject> misc = MakeDatabase<MiscObject>("misc", 3);
    std::unique_ptr<ItemDatabaseObject> fragments = MakeDatabase<MinionFragmentObject>("frag", 2);
    std::unique_ptr<ItemDatabaseObject> chests = MakeDatabase<ChestObject>("chest", 2);
    std::unique_ptr<ItemDatabaseObject> equipment = MakeDatabase<EquipmentObject>("equip", 2);
    std::unique_ptr<ItemDatabaseObject> cards = MakeDatabase<MinionCardObject>("card", 2);
    std::unique_ptr<ItemDatabaseObject> skins = MakeDatabase<SkinObject>("skin", 2);
};

// Authored rewards name only what differs from a plain one: every key they leave out reads as
// the record's default (a None reward of one copy at rank and level one with the item's own
// picture), and what was read stores the same in a save stream.
struct ReadCase {
    const char* name;
    const char* json;
    RewardConfig expected;
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class RewardConfigRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(RewardConfigRead, KeepsTheDefaultOfEveryKeyLeftOut) {
    RewardConfig c;
    platform::json::Read(GetParam().json, c);
    EXPECT_EQ(c, GetParam().expected);
    EXPECT_EQ(platform::nrbf::Read<RewardConfig>(platform::nrbf::Write(c)), c);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RewardConfigRead,
    ::testing::Values(ReadCase{"NothingNamed", "{}",
                               RewardConfig{.type = RewardType::None,
                                            .currencyType = CurrencyType::Nether,
                                            .itemType = ItemType::Necromancer,
                                            .itemIndex = 0,
                                            .amount = 1,
                                            .rank = 1,
                                            .level = 1,
                                            .spriteIndex = ArrayIndex2D(-1, -1)}},
                      ReadCase{"CurrencyAmount", R"({"type": 1, "currencyType": 2, "amount": 250})",
                               RewardConfig{.type = RewardType::Currency,
                                            .currencyType = CurrencyType::Blood,
                                            .itemType = ItemType::Necromancer,
                                            .itemIndex = 0,
                                            .amount = 250,
                                            .rank = 1,
                                            .level = 1,
                                            .spriteIndex = ArrayIndex2D(-1, -1)}},
                      // Keys match regardless of case; unknown keys are ignored.
                      ReadCase{"ItemWithRankAndPicture",
                               R"({"type": 2, "itemType": 3, "itemIndex": 4, "RANK": 5, )"
                               R"("spriteIndex": {"i": 1, "j": 2}, "unknown": true})",
                               RewardConfig{.type = RewardType::Item,
                                            .currencyType = CurrencyType::Nether,
                                            .itemType = ItemType::Equipment,
                                            .itemIndex = 4,
                                            .amount = 1,
                                            .rank = 5,
                                            .level = 1,
                                            .spriteIndex = ArrayIndex2D(1, 2)}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(RewardHelperTest, ItemObjectLooksInTheDatabaseOfTheRewardsItemType) {
    RewardConfig currency = Item(ItemType::Misc, 0);
    currency.type = RewardType::Currency;
    RewardConfig none = Item(ItemType::Misc, 0);
    none.type = RewardType::None;
    struct Case {
        const char* name;
        RewardConfig config;
        ItemObject* expected;
    };
    const Case cases[] = {
        {"new reward", RewardConfig{}, nullptr},
        {"none reward naming an item", none, nullptr},
        {"currency reward naming an item", currency, nullptr},
        {"necromancer", Item(ItemType::Necromancer, 0), nullptr},
        {"unknown item type", Item(static_cast<ItemType>(42), 0), nullptr},
        {"misc", Item(ItemType::Misc, 2), misc->Items[2].get()},
        {"misc, index past the end", Item(ItemType::Misc, 3), misc->Fallback.get()},
        {"misc, placeholder index", Item(ItemType::Misc, -1), misc->Fallback.get()},
        {"card", Item(ItemType::MinionCard, 1), cards->Items[1].get()},
        {"fragment", Item(ItemType::MinionFragment, 1), fragments->Items[1].get()},
        {"equipment", Item(ItemType::Equipment, 0), equipment->Items[0].get()},
        {"chest", Item(ItemType::Chest, 1), chests->Items[1].get()},
        {"skin", Item(ItemType::Skin, 0), skins->Items[0].get()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RewardHelper::ItemObject(c.config), c.expected) << c.name;
        EXPECT_EQ(c.config.ItemObject(), c.expected) << c.name;
    }
}

TEST_F(RewardHelperTest, TypedLookupGivesNoneForAnotherKind) {
    EXPECT_EQ(RewardHelper::ItemObject<EquipmentObject>(Item(ItemType::Chest, 0)), nullptr);
    EXPECT_EQ(RewardHelper::ItemObject<ChestObject>(Item(ItemType::Chest, 0)),
              chests->Items[0].get());
    EXPECT_EQ(RewardHelper::ItemObject<EquipmentObject>(Item(ItemType::Equipment, 9)),
              equipment->Fallback.get());
}

TEST_F(RewardHelperTest, MissingDatabaseOrInstanceGivesNone) {
    helper->cardsDatabase = nullptr;
    EXPECT_EQ(RewardHelper::ItemObject(Item(ItemType::MinionCard, 0)), nullptr);
    misc.reset();  // a database destroyed under the helper
    EXPECT_EQ(RewardHelper::ItemObject(Item(ItemType::Misc, 0)), nullptr);

    engine::Engine::Get().Reset();
    const auto oldRoot = engine::Resources::Root();
    engine::Resources::SetRoot(std::filesystem::temp_directory_path() / "dusk_no_assets_here");
    EXPECT_EQ(RewardHelper::ItemObject(Item(ItemType::Chest, 0)), nullptr);
    engine::Resources::SetRoot(oldRoot);
}

}  // namespace
}  // namespace dusk
