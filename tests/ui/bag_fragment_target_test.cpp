// The bag's fragment cells are tutorial targets: each registers under the fragment it shows, so a
// step can point at the cell of one fragment wherever the list has put it.
#include <gtest/gtest.h>

#include "core/patch/PatchManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "inventory/BagObject.h"
#include "inventory/InventoryManager.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/ItemObject.h"
#include "inventory/MinionFragmentObject.h"
#include "inventory/MinionFragmentPooledView.h"
#include "liveops/DynamicTargetTag.h"
#include "tests/ui/home_fixture.h"

namespace dusk::test {
namespace {

// Checks that tapping through to the bag's fragment tab registers a target for both seeded
// fragments, and that the target leads back to the right cell. Tags are looked up by the fragment
// object itself, and the helper climbs the parents from the tag's object to prove that it lies
// inside the list; an object counts as being under itself. The cells must be on screen before the
// lookup, so the seeding, the taps and a short wait come first.
bool Under(const engine::SceneObject& o, const engine::SceneObject& ancestor) {
    for (const engine::SceneObject* p = &o; p; p = p->parent())
        if (p == &ancestor) return true;
    return false;
}

TEST_F(GameRunTest, EachShownFragmentCellIsTheTargetOfItsFragment) {
    Start(true);
    PatchManager::PatchRewardClaimed();
    const ItemDatabaseObject* fragments = InventoryManager::FragmentsDatabase();
    ASSERT_NE(fragments, nullptr);
    const ItemObject* zombie = fragments->Find("Zombie Fragment");
    const ItemObject* ghost = fragments->Find("Ghost Fragment");
    ASSERT_NE(zombie, nullptr);
    ASSERT_NE(ghost, nullptr);
    // Two different fragments are added, so a tag registered under the wrong one, or one tag
    // shared by both, would be noticed.
    InventoryManager::FragmentsBag()->AddItem(zombie->CreateItem(1, 1), 3, false);
    InventoryManager::FragmentsBag()->AddItem(ghost->CreateItem(1, 1), 2, false);
    RunFor(0.2);
    Tap("HomeCanvas/Menu/ArmoryTab");
    Tap("HomeCanvas/Pages/Content/ArmoryPage/BagButton");
    Tap("HomeCanvas/InventoryScreen/Bag Screen/Tabs/FragmentsTab");
    RunFor(0.3);
    SaveShot("bag_fragments.png");

    const engine::SceneObject& list =
        Object("HomeCanvas/InventoryScreen/Bag Screen/Fragments/List/Content");
    for (const ItemObject* fragment : {zombie, ghost}) {
        // Names the fragment in a failure inside the loop, where both passes share the same lines.
        SCOPED_TRACE(fragment->name);
        tutorial::DynamicTargetTag* tag = tutorial::DynamicTargetTag::Find(fragment);
        ASSERT_NE(tag, nullptr) << "no cell registered under the fragment";
        EXPECT_TRUE(Under(tag->object(), list)) << "the target is not a cell of the bag's list";
        const auto* cell = tag->object().GetComponent<MinionFragmentPooledView>();
        ASSERT_NE(cell, nullptr);
        // Compared by address: tag and cell must refer to the very same database object, not to
        // one with an equal name.
        EXPECT_EQ(cell->ItemObject, fragment) << "the cell shows another fragment";
        EXPECT_EQ(tag->Trigger.get(), &engine::ui::RectOf(tag->object()))
            << "the cell takes the tap";
    }
}

}  // namespace
}  // namespace dusk::test
