// New-item badges on tabs and tiles, and the bag size and currency labels.
#include <gtest/gtest.h>

#include "core/events/EventManager.h"
#include "core/text/NumberFilter.h"
#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "inventory/BagNotificationView.h"
#include "inventory/BagSizeLabel.h"
#include "inventory/BagToggleNotificationView.h"
#include "inventory/ItemNotificationView.h"
#include "inventory/MiscBagCurrencyLabel.h"
#include "tests/inventory/ListsFixture.h"

namespace dusk::test {
namespace {

// The tests share one order of steps: make the object inactive through Holder, add the view, fill
// in its fields, then activate it, so that the view starts with its fields set. Changes made after
// that are mostly checked without running a frame, which shows that the views react to events.
class BadgesTest : public ListsTest {
  protected:
    // An inactive object with a badge child; activate it when set up.
    engine::SceneObject& Holder(const char* name) {
        engine::SceneObject& o = engine::Scenes::Active()->CreateObject(name);
        o.SetActive(false);
        o.CreateChild("Badge");
        return o;
    }
    // Reads the child's own flag, so it answers for an inactive holder too. The object must have a
    // Badge child, because the result of Find is used without a check.
    static bool Shown(const engine::SceneObject& o) { return o.Find("Badge")->activeSelf(); }
};

TEST_F(BadgesTest, ABagBadgeShowsWhileAWatchedBagHoldsAnUnseenItem) {
    BagObject& seen = Bag("Seen", cards.get(), {Card("Zombie")});
    // The field is written directly instead of through SetSeen. With its one item seen, this bag
    // gives the badge no reason to light, so the result rests on the fixed bag.
    for (const auto& item : seen.Items()) item->Seen = true;
    // A fixed-size bag: its free slots hold placeholders, which are never seen.
    BagObject& fixed = assets.NewBag("Fixed", cards.get(), true, 5);
    fixed.OnEnable();
    fixed.Initialize();
    engine::SceneObject& o = Holder("Tab");
    auto& badge = o.AddComponent<BagNotificationView>();
    badge.bags = {&seen, &fixed};
    badge.notification = o.Find("Badge");
    o.SetActive(true);
    RunFrames(1);
    EXPECT_FALSE(Shown(o)) << "placeholders are not real slots";

    auto ghost = Card("Ghost");
    // Ghost becomes the one unseen real item in the two bags, and the badge lights with no frame
    // in between.
    fixed.AddItem(ghost, 1, false);  // raises ITEM_SEEN
    EXPECT_TRUE(Shown(o));
    ghost->SetSeen(true, "force");
    EXPECT_FALSE(Shown(o));
}

TEST_F(BadgesTest, TheToggleBadgeIsDarkWhileItsToggleIsOn) {
    // The card is unseen, so the bag by itself would light the badge. The dark badge below can
    // come only from the toggle.
    BagObject& bag = Bag("Cards", cards.get(), {Card("Zombie")});
    engine::SceneObject& o = Holder("Tab");
    auto& toggle = o.AddComponent<engine::ui::Toggle>();
    auto& badge = o.AddComponent<BagToggleNotificationView>();
    badge.bags = {&bag};
    badge.notification = o.Find("Badge");
    badge.toggle = &toggle;
    // Set without a notification and before activation, so the view has to read the toggle's state
    // itself when it starts. The later SetIsOn calls check that it follows changes too.
    toggle.SetIsOnWithoutNotify(true);
    o.SetActive(true);
    RunFrames(1);
    EXPECT_FALSE(Shown(o));
    toggle.SetIsOn(false);
    EXPECT_TRUE(Shown(o));
    toggle.SetIsOn(true);
    EXPECT_FALSE(Shown(o));
}

TEST_F(BadgesTest, AnItemBadgeMarksItsItemSeenWhenItGoesOutOfViewOnce) {
    auto item = Card("Ghost");
    engine::SceneObject& o = Holder("Tile");
    auto& badge = o.AddComponent<ItemNotificationView>();
    badge.notification = o.Find("Badge");
    // The item is handed over while the object is still inactive, and the view subscribes to it
    // already then.
    badge.SetItem(item);
    badge.SetItem(item);
    EXPECT_EQ(item->SeenChanged.Count(), 1u) << "set twice, one listener";
    o.SetActive(true);
    EXPECT_TRUE(Shown(o));
    // Going out of view does three things at once: it raises ITEM_SEEN a single time, marks the
    // item seen and drops the view's listener.
    EXPECT_EQ(Count(EventManager::ITEM_SEEN, [&] { o.SetActive(false); }), 1);
    EXPECT_TRUE(item->Seen);
    EXPECT_EQ(item->SeenChanged.Count(), 0u);
    o.SetActive(true);
    EXPECT_FALSE(Shown(o));
    // The second round starts with a seen item, so hiding the tile has nothing to mark and raises
    // nothing.
    EXPECT_EQ(Count(EventManager::ITEM_SEEN, [&] { o.SetActive(false); }), 0);
}

TEST_F(BadgesTest, ARecycledBadgeListensOnlyToItsCurrentItem) {
    auto first = Card("Ghost"), second = Card("Wraith");
    engine::SceneObject& o = Holder("Tile");
    auto& badge = o.AddComponent<ItemNotificationView>();
    badge.notification = o.Find("Badge");
    // Activated with no item set, so the view has to cope with an empty tile until SetItem is
    // called.
    o.SetActive(true);
    badge.SetItem(first);
    badge.SetItem(second);
    EXPECT_EQ(first->SeenChanged.Count(), 0u);
    EXPECT_EQ(second->SeenChanged.Count(), 1u);
    first->SetSeen(true, "force");
    EXPECT_TRUE(Shown(o)) << "the old item's change does not reach the badge";
    second->SetSeen(true, "force");
    EXPECT_FALSE(Shown(o));
    // Unseen again, so that the badge is lit and listening when its object is destroyed.
    second->SetSeen(false, "force");
    engine::Engine::DestroyNow(o);
    EXPECT_EQ(second->SeenChanged.Count(), 0u) << "a destroyed badge lets its item go";
    // Raises the change once more after the destruction; a listener left behind would be called on
    // a dead view here.
    second->SetSeen(true, "force");
}

// A pooled row scrolled on to another item: the item it showed was in view and is seen now.
TEST_F(BadgesTest, ABadgeInViewHandedAnotherItemMarksTheOneItShowedSeen) {
    auto shown = Card("Ghost"), next = Card("Wraith"), hidden = Card("Zombie");
    engine::SceneObject& o = Holder("Tile");
    auto& badge = o.AddComponent<ItemNotificationView>();
    badge.notification = o.Find("Badge");
    // Out of view nothing was seen: the row is being filled before it is shown.
    badge.SetItem(hidden);
    badge.SetItem(shown);
    EXPECT_FALSE(hidden->Seen);
    o.SetActive(true);
    badge.SetItem(shown);
    EXPECT_FALSE(shown->Seen) << "the same item again is no scroll";
    // The count of one covers the item leaving the row. The item coming in must not be marked by
    // the same call, which the check on next confirms.
    EXPECT_EQ(Count(EventManager::ITEM_SEEN, [&] { badge.SetItem(next); }), 1);
    EXPECT_TRUE(shown->Seen);
    EXPECT_EQ(shown->SeenChanged.Count(), 0u);
    EXPECT_FALSE(next->Seen);
    EXPECT_TRUE(Shown(o)) << "the new item is unseen";
}

TEST_F(BadgesTest, TheSizeLabelCountsRealSlotsOutOfTheSize) {
    BagObject& bag = assets.NewBag("Cards", cards.get(), true, 40);
    bag.OnEnable();
    // The last argument runs from 1 to 12 so that no two cards are identical. Identical cards
    // would merge into one slot and the label would count 1 instead of 12.
    for (int i = 0; i < 12; ++i) bag.AddItem(Card("Zombie", 1, i + 1), 1, true);
    bag.Initialize();
    // Twelve cards and 28 placeholders make up the 40 slots, so a label that counted slots would
    // read 40/40.
    ASSERT_EQ(bag.Container.Items.size(), 40u);
    engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Size");
    o.SetActive(false);
    auto& label = o.AddComponent<engine::ui::Label>();
    o.AddComponent<BagSizeLabel>().Bag = &bag;
    o.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(label.text, "12/40");
}

class CurrencyLabelTest : public InventoryTest {};

TEST_F(CurrencyLabelTest, ShowsTheBalanceZeroWithoutASlotAndNothingWhileHidden) {
    Start();
    engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Hearts");
    o.SetActive(false);
    auto& label = o.AddComponent<engine::ui::Label>();
    auto& hearts = o.AddComponent<MiscBagCurrencyLabel>();
    hearts.Type = CurrencyType::Hearts;
    o.SetActive(true);
    RunFrames(1);
    // No hearts were added yet, and the label shows a zero instead of staying empty.
    EXPECT_EQ(label.text, "0");
    InventoryManager::AddCurrency(CurrencyType::Hearts, 1234);
    RunFrames(1);
    EXPECT_EQ(label.text, "1234");
    // A plain field with no event behind it: the label picks it up on the next frame although the
    // balance is unchanged.
    hearts.Format = true;
    RunFrames(1);
    // The expected text comes from the filter itself, so this checks that the label uses the
    // filter and leaves the filter's format open.
    EXPECT_EQ(label.text, NumberFilter::Format(1234, true));
    // Hiding clears the text at once; no frame runs before the check.
    o.SetActive(false);
    EXPECT_EQ(label.text, "");
}

}  // namespace
}  // namespace dusk::test
