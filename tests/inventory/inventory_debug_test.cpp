// The test panel's number keys: each pressed key adds one item of its definition.
#include <gtest/gtest.h>

#include <set>

#include "engine/input/Input.h"
#include "inventory/views/InventoryDebug.h"
#include "tests/inventory/InventoryFixture.h"

namespace dusk::test {
namespace {

class InventoryDebugTest : public InventoryTest {};

TEST_F(InventoryDebugTest, KeysOneAndThreeInOneFrameAddTwoItems) {
    Start();
    BagObject* bag = InventoryManager::TempBag();
    ASSERT_NE(bag, nullptr);
    const int before = static_cast<int>(bag->SlotList().size());
    auto& debug = engine::Scenes::Active()->CreateObject("Panel").AddComponent<InventoryDebug>();
    debug.Bag = bag;
    debug.Database = InventoryManager::CardsDatabase();
    debug.Index = 1;  // the Zombie card; key 3 is two further, the Ghost card
    engine::Input::KeyDown(engine::Key::Num1);
    engine::Input::KeyDown(engine::Key::Num3);
    RunFrames(1);
    engine::Input::KeyUp(engine::Key::Num1);
    engine::Input::KeyUp(engine::Key::Num3);
    RunFrames(1);
    std::set<int> added;
    for (const auto& slot : bag->SlotList()) added.insert(slot->Item->Index);
    EXPECT_EQ(static_cast<int>(bag->SlotList().size()), before + 2);
    EXPECT_TRUE(added.contains(1));
    EXPECT_TRUE(added.contains(3));
}

}  // namespace
}  // namespace dusk::test
