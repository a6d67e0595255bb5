/*
 * Shows collected loot as a column of small toasts hanging from the top of a canvas. Build makes
 * the column, puts the controller on it and gives that controller the toast's prefab name and the
 * column itself as container. It registers the prefab when missing, so Register need not be called
 * first.
 */
#include "scenes/CollectedLootFeed.h"

#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "inventory/CollectedLootController.h"
#include "inventory/CollectedLootView.h"
#include "inventory/views/RewardView.h"
#include "scenes/QuestScreens.h"
#include "ui/DialogLayout.h"
#include "ui/LayoutHelpers.h"

namespace dusk {

namespace {

constexpr float kToastWidth = 300;

void BuildToast(engine::SceneObject& root) {
    engine::ui::RectOf(root).sizeDelta = {kToastWidth, CollectedLootFeed::kToastHeight};
    auto& back = root.AddComponent<engine::ui::Image>();
    back.color = engine::Color::FromBytes(30, 22, 44, 220);
    // The feed only informs: taps go through to the page under it.
    back.raycastTarget = false;
    // Covers the whole toast, including the reward tile's graphics, whose own raycast flags are
    // not set here.
    root.AddComponent<engine::ui::CanvasGroup>().blocksRaycasts = false;
    auto& view = root.AddComponent<CollectedLootView>();
    view.TweenEaseTypeUp = engine::Ease::OutQuad;
    view.TweenEaseTypeDown = engine::Ease::InQuad;
    engine::SceneObject& tile = LayoutHelpers::Child(root, "Reward", {0, 0.5f}, {34, 0}, {56, 60});
    view.rewardView = QuestScreens::BuildRewardView(tile, 0.3f).GetComponent<quest::RewardView>();
    // The box is placed by its centre: 70 is the left edge and 110 half the width, so it spans 70
    // to 290 of the 300, clear of the tile, which ends at 62.
    engine::SceneObject& title =
        LayoutHelpers::Child(root, "Title", {0, 0.5f}, {70 + 110, 0}, {220, 56});
    engine::ui::Label& label = DialogLayout::AddLabel(title, "", 20);
    label.alignment = engine::TextAlign::Left;
    label.raycastTarget = false;
    view.titleText = &label;
}

}  // namespace

void CollectedLootFeed::Register() { engine::Prefabs::Register(kToastPrefab, BuildToast); }

CollectedLootController& CollectedLootFeed::Build(engine::SceneObject& canvas, float top) {
    // A screen built without the game's registration (a test's) still gets its toasts.
    if (!engine::Prefabs::Exists(kToastPrefab)) Register();
    // Half the height of six toasts is added to the offset because the box is placed by its
    // centre; its top edge thus lies exactly `top` below the canvas's top.
    engine::SceneObject& feed =
        LayoutHelpers::Child(canvas, "CollectedLoot", {0.5f, 1}, {0, -top - 3 * kToastHeight},
                             {kToastWidth, 6 * kToastHeight});
    auto& column = feed.AddComponent<engine::ui::VerticalLayoutGroup>();
    column.spacing = 4;
    column.childAlignment = engine::ui::ChildAlignment::Top;
    // Without forced expansion a lone toast keeps its own size at the top instead of being
    // stretched over the room for six.
    column.childForceExpandWidth = column.childForceExpandHeight = false;
    auto& controller = feed.AddComponent<CollectedLootController>();
    controller.lootTemplate = kToastPrefab;
    controller.container = &feed;
    return controller;
}

}  // namespace dusk
