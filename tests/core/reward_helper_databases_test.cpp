// The authored reward helper: each item family's reward finds its item in the database the
// inventory uses, not nothing.
#include <gtest/gtest.h>

#include <string>

#include "engine/Resources.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/RewardHelper.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

struct FamilyCase {
    const char* name;
    ItemType type;
    const char* database;  // below assets/
    friend void PrintTo(const FamilyCase& c, std::ostream* os) { *os << c.name; }
};

class RewardHelperDatabases : public EngineTest,
                              public ::testing::WithParamInterface<FamilyCase> {};

TEST_P(RewardHelperDatabases, AnItemRewardFindsItsItem) {
    const FamilyCase& c = GetParam();
    RewardHelper* helper = RewardHelper::Instance();
    ASSERT_NE(helper, nullptr);
    auto& database = engine::Resources::Load<ItemDatabaseObject>(c.database);
    EXPECT_EQ(helper->Database(c.type), &database);
    RewardConfig reward;
    reward.type = RewardType::Item;
    reward.itemType = c.type;
    reward.itemIndex = 0;
    EXPECT_EQ(RewardHelper::ItemObject(reward), database.GetItem(0));
    if (!database.Items.empty()) {
        EXPECT_NE(RewardHelper::ItemObject(reward), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Families, RewardHelperDatabases,
    ::testing::Values(FamilyCase{"Misc", ItemType::Misc, "Inventory/Databases/Misc"},
                      FamilyCase{"Fragments", ItemType::MinionFragment,
                                 "Inventory/Databases/Fragments"},
                      FamilyCase{"Chests", ItemType::Chest, "Inventory/Databases/Chests"},
                      FamilyCase{"Equipment", ItemType::Equipment, "Inventory/Databases/Equipment"},
                      FamilyCase{"Cards", ItemType::MinionCard, "Inventory/Databases/Cards"},
                      FamilyCase{"Skins", ItemType::Skin, "Inventory/Databases/Skins"}),
    [](const ::testing::TestParamInfo<FamilyCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace dusk::test
