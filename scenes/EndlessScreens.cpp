/*
 * Builds the endless mode's menu popups, the badge on its menu entry and the end-of-run panel.
 * BuildPopups registers the slot prefab, makes the main popup with its reward row, and then the
 * chest and reward popups, which point back to the main view while it points to them. The code
 * here only creates and wires objects: labels made with empty text and markers made hidden are
 * left to the views that receive them. BuildTheEnd stands apart from the menu popups and shares
 * only the reward tile builder with them.
 */
#include "scenes/EndlessScreens.h"

#include "campaign/EndlessManager.h"
#include "campaign/EndlessPopupView.h"
#include "campaign/endless/EndlessButtonNotification.h"
#include "campaign/endless/EndlessChestPopupView.h"
#include "campaign/endless/EndlessRewardPopup.h"
#include "campaign/endless/EndlessRewardView.h"
#include "campaign/endless/EndlessWaveController.h"
#include "campaign/endless/TheEndView.h"
#include "core/text/Label_i2L.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "inventory/views/RewardView.h"
#include "scenes/AdButtonSigns.h"
#include "scenes/CampaignBattleScene.h"
#include "scenes/QuestScreens.h"
#include "ui/DialogLayout.h"
#include "ui/LayoutHelpers.h"

namespace dusk {

using engine::Color;
using engine::SceneObject;

namespace {

// Used in three places that must agree: the slot prefab, the width of the reward row and the
// spacing of the chest popup's arrows.
constexpr engine::Vec2 kSlotSize{104, 160};

// A small coloured square by the parent's top right corner, created hidden; whoever holds the
// returned object switches it on.
SceneObject& Marker(SceneObject& parent, const std::string& name, engine::Vec2 at, Color color) {
    SceneObject& o = LayoutHelpers::Child(parent, name, {1, 1}, at, {18, 18});
    LayoutHelpers::AddImage(o, "", color);
    o.SetActive(false);
    return o;
}

// Registers the tile for one reward slot. The root carries both the button and the view, so a tap
// anywhere on the tile reaches the slot, and the view gets pointers to the parts that change with
// its state.
void RegisterSlot() {
    engine::Prefabs::Register(EndlessScreens::kSlotPrefab, [](SceneObject& root) {
        engine::ui::RectOf(root).sizeDelta = kSlotSize;
        LayoutHelpers::AddImage(root, "", Color::FromBytes(52, 34, 78));
        root.AddComponent<engine::ui::Button>();
        QuestScreens::BuildRewardView(
            LayoutHelpers::Child(root, "Reward", {0.5f, 1}, {0, -56}, {96, 96}), 0.6f);
        auto& view = root.AddComponent<EndlessRewardView>();
        view.Time = &DialogLayout::AddLabel(
            LayoutHelpers::Child(root, "Time", {0.5f, 0}, {0, 42}, {100, 26}), "", 16);
        view.Cost = &DialogLayout::AddLabel(
            LayoutHelpers::Child(root, "Cost", {0.5f, 0}, {0, 16}, {100, 26}), "", 16);
        // Started and Unlocked share one position and size, so they are meant to be shown one at a
        // time; with both on, one would hide the other.
        view.Started = &Marker(root, "Started", {-12, -12}, Color::FromBytes(230, 190, 60));
        view.Unlocked = &Marker(root, "Unlocked", {-12, -12}, Color::FromBytes(90, 200, 110));
        // The "Empty" sign lies in the middle of the tile and starts hidden, like the markers.
        SceneObject& empty =
            LayoutHelpers::Child(root, "Available", {0.5f, 0.5f}, {0, 0}, {100, 40});
        DialogLayout::AddLabel(empty, "Empty", 18);
        empty.SetActive(false);
        view.Available = &empty;
    });
}

// Looks up the label beneath a button, so a view can later rewrite a caption that was created
// empty.
engine::ui::Label* Caption(engine::ui::Button& b) {
    return b.object().GetComponentInChildren<engine::ui::Label>(true);
}

// A holder of preview tiles in a row, under a caption child named "Title".
SceneObject& PreviewHolder(SceneObject& window, const std::string& name, const std::string& caption,
                           float x) {
    SceneObject& o = LayoutHelpers::Child(window, name, {0.5f, 0.5f}, {x, 120}, {120, 150});
    auto& row = o.AddComponent<engine::ui::HorizontalLayoutGroup>();
    row.spacing = 4;
    row.childAlignment = engine::ui::ChildAlignment::Center;
    // The row neither resizes its tiles nor stretches them over spare width; they keep the size
    // they were built with and gather in the centre.
    row.childControlWidth = row.childControlHeight = false;
    row.childForceExpandWidth = row.childForceExpandHeight = false;
    SceneObject& title = o.CreateChild("Title");
    LayoutHelpers::Place(title, {0.5f, 1}, {0, 16}, {150, 28});
    // The caption is a child of the row as well. Without this flag the layout group would place it
    // as the first tile instead of leaving it above the holder.
    title.AddComponent<engine::ui::LayoutElement>().ignoreLayout = true;
    DialogLayout::AddLabel(title, caption, 18);
    return o;
}

// Builds the popup for a single chest. It takes the endless view because the chest view keeps a
// pointer back to it, so that view must exist first.
EndlessChestPopupView& BuildChestPopup(SceneObject& popups, EndlessPopupView& endless) {
    SceneObject& window = DialogLayout::Build(popups, "EndlessChestPopup", "", "", true);
    engine::ui::RectOf(window).sizeDelta = {480, 640};
    auto& chest = window.AddComponent<EndlessChestPopupView>();
    chest.EndlessPopupView = &endless;
    chest.Title = &DialogLayout::AddLabel(
        LayoutHelpers::Child(window, "Title", {0.5f, 1}, {0, -60}, {440, 44}), "", 30);
    // Preview, Content and Guaranteed form three columns at x = -150, 0 and 150; each is 120 wide,
    // so 30 units separate them.
    chest.Preview = &LayoutHelpers::Child(window, "Preview", {0.5f, 0.5f}, {-150, 120}, {120, 150});
    chest.Content = &PreviewHolder(window, "Content", "Cards", 0);
    SceneObject& guaranteed = PreviewHolder(window, "Guaranteed", "Guaranteed", 150);
    guaranteed.SetActive(false);
    chest.Guaranteed = &guaranteed;
    chest.Timer = &DialogLayout::AddLabel(
        LayoutHelpers::Child(window, "Timer", {0.5f, 0.5f}, {0, -30}, {440, 40}), "", 22);
    SceneObject& odds = LayoutHelpers::Child(window, "OddsInfo", {0.5f, 0.5f}, {0, 10}, {440, 28});
    DialogLayout::AddLabel(odds, "Drop rates apply", 18);
    chest.OddsInfo = &odds;
    for (int i = 0; i < EndlessPopupView::kSlots; ++i) {
        // Centres each arrow on its reward slot: the step is 104 + 8 = 112, so slot 0 lands at
        // -168 and slot 3 at 168, the same centres as in the 440-wide row of BuildPopups. The
        // offset 1.5 is the middle of indexes 0 to 3 and holds for four slots only.
        const float x = (static_cast<float>(i) - 1.5f) * (kSlotSize.x + 8);
        SceneObject& arrow = LayoutHelpers::Child(window, "Arrow" + std::to_string(i), {0.5f, 0},
                                                  {x, -12}, {24, 24});
        LayoutHelpers::AddImage(arrow, "", Color::FromBytes(230, 190, 60));
        arrow.SetActive(false);
        // Pushed in slot order, so an arrow's index in the list is the index of its slot.
        chest.Arrows.emplace_back(&arrow);
    }
    chest.Start = &DialogLayout::AddButton(window, "Start", "", 0);
    chest.Premium = &DialogLayout::AddButton(window, "Premium", "", 0);
    chest.Claim = &DialogLayout::AddButton(window, "Claim", "Claim", 0);
    chest.WatchAd = &DialogLayout::AddButton(window, "WatchAd", "", 1);
    // Claim has a fixed caption; the other three were created with empty text and need their
    // labels passed on.
    chest.StartText = Caption(*chest.Start);
    chest.PremiumText = Caption(*chest.Premium);
    chest.WatchAdText = Caption(*chest.WatchAd);
    AdButtonSigns::Add(chest.WatchAd->object(), nullptr, nullptr);
    // All four buttons start hidden, so the popup offers no action until something switches the
    // fitting ones on.
    for (engine::ui::Button* b :
         {chest.Start.get(), chest.Premium.get(), chest.Claim.get(), chest.WatchAd.get()})
        b->object().SetActive(false);
    DialogLayout::AddCloseButton(window);
    return chest;
}

// Builds the popup that presents a received reward. The slot row of the main popup serves as both
// its move target and its punch target, which is why the row has to be built before this call.
EndlessRewardPopup& BuildRewardPopup(SceneObject& popups, EndlessPopupView& endless,
                                     SceneObject& slots) {
    SceneObject& window = DialogLayout::Build(popups, "EndlessRewardPopup", "", "", false);
    engine::ui::RectOf(window).sizeDelta = {420, 420};
    // The window itself is a button, and no separate close button is added to this popup.
    window.AddComponent<engine::ui::Button>();
    auto& popup = window.AddComponent<EndlessRewardPopup>();
    popup.EndlessPopupView = &endless;
    popup.MoveTarget = &slots;
    popup.PunchTarget = &slots;
    // Everything visible that is added here hangs under this one container of the window's size,
    // so the content can be moved or scaled as a whole without touching the window.
    SceneObject& container =
        LayoutHelpers::Child(window, "Container", {0.5f, 0.5f}, {0, 0}, {420, 420});
    popup.Container = &container;
    SceneObject& burst =
        LayoutHelpers::Child(container, "Background", {0.5f, 0.5f}, {0, 20}, {300, 300});
    LayoutHelpers::AddImage(burst, "", Color::FromBytes(120, 80, 170));
    popup.Background = &burst;
    SceneObject& flash =
        LayoutHelpers::Child(container, "Overlay", {0.5f, 0.5f}, {0, 20}, {320, 320});
    // An alpha of 90 out of 255 makes the overlay about a third opaque, so the tile and burst stay
    // visible through it.
    LayoutHelpers::AddImage(flash, "", Color::FromBytes(255, 255, 255, 90));
    popup.OverlayEffect = &flash;
    SceneObject& congrats =
        LayoutHelpers::Child(container, "Congratulations", {0.5f, 1}, {0, -40}, {400, 50});
    DialogLayout::AddLabel(congrats, "Congratulations!", 32);
    popup.Congratulations = &congrats;
    popup.DescriptionLabel = &DialogLayout::AddLabel(
        LayoutHelpers::Child(container, "Description", {0.5f, 0}, {0, 50}, {400, 40}), "", 22);
    // The builder returns the tile's object, while the popup needs the RewardView component on it.
    popup.Reward =
        QuestScreens::BuildRewardView(
            LayoutHelpers::Child(container, "Reward", {0.5f, 0.5f}, {0, 20}, {150, 190}), 0.8f)
            .GetComponent<quest::RewardView>();
    return popup;
}

}  // namespace

EndlessPopupView& EndlessScreens::BuildPopups(SceneObject& popups) {
    // Registered before any window is built, because the endless view refers to the slot only by
    // prefab name.
    RegisterSlot();
    SceneObject& window = DialogLayout::Build(popups, "EndlessPopup", "Endless", "", true);
    // The heading comes from DialogLayout, so it is looked up by name and given its translation
    // key afterwards. If no such child is found, the popup is built without that key.
    if (SceneObject* title = window.Find("Title")) {
        auto& term = title->AddComponent<Label_i2L>();
        term.label = title->GetComponent<engine::ui::Label>();
        term.sheet = "Menu";
        term.key = "Endless";
    }
    engine::ui::RectOf(window).sizeDelta = {500, 640};
    auto& endless = window.AddComponent<EndlessPopupView>();
    endless.Record = &DialogLayout::AddLabel(
        LayoutHelpers::Child(window, "Record", {0.5f, 1}, {0, -120}, {460, 36}), "", 24);
    endless.Team = &DialogLayout::AddLabel(
        LayoutHelpers::Child(window, "Team", {0.5f, 1}, {0, -160}, {460, 36}), "Team {0}", 22);
    // Width of four slots with three gaps of 8: 4 x 104 + 24 = 440. The 8 returns as the row's
    // spacing below and in the arrow positions of the chest popup.
    SceneObject& slots = LayoutHelpers::Child(window, "Rewards", {0.5f, 0.5f}, {0, 0},
                                              {4 * kSlotSize.x + 24, kSlotSize.y});
    auto& row = slots.AddComponent<engine::ui::HorizontalLayoutGroup>();
    row.spacing = 8;
    row.childForceExpandWidth = row.childForceExpandHeight = false;
    endless.Rewards = &slots;
    endless.SlotTemplate.prefab = kSlotPrefab;
    // Without a manager the view's context reference is left as it was constructed; the popup
    // itself is still built.
    if (EndlessManager* m = EndlessManager::Instance()) endless.ContextReference = m->Context.get();
    DialogLayout::AddCloseButton(window);
    DialogLayout::AddButton(window, "Play", "Play", 0)
        .onClick.Add(&endless, &EndlessPopupView::PressedPlay);
    // These come last because both take the finished endless view, and the reward popup also takes
    // the slot row.
    endless.ChestView = &BuildChestPopup(popups, endless);
    endless.EndlessRewardPopup = &BuildRewardPopup(popups, endless, slots);
    return endless;
}

// Puts a red square by the entry's top right corner. The notification component sits on the entry,
// not on the badge, so it stays active when the badge it controls is hidden.
void EndlessScreens::AddBadge(SceneObject& entry) {
    SceneObject& badge = LayoutHelpers::Child(entry, "Badge", {1, 1}, {-14, -14}, {24, 24});
    LayoutHelpers::AddImage(badge, "", Color::FromBytes(220, 60, 60));
    entry.AddComponent<EndlessButtonNotification>().notification = &badge;
}

void EndlessScreens::BuildTheEnd(SceneObject& canvas, SceneObject& controllers,
                                 EndlessWaveController& waves) {
    // No body text: it would stand behind the reward tile.
    SceneObject& panel = CampaignBattleScene::Panel(canvas, "TheEnd", "");
    if (SceneObject* heading = panel.Find("Title"))
        if (auto* label = heading->GetComponent<engine::ui::Label>())
            label->text = "<b>The End</b>";
    // The view lives on the controllers object, apart from the panel it refers to, so switching
    // the panel off does not switch off the view.
    auto& end = controllers.AddComponent<TheEndView>();
    end.WaveController = &waves;
    // The panel's parent is handed over, so the view acts on the object around the panel and not
    // just on the panel.
    end.View = panel.parent();
    end.Description = &DialogLayout::AddLabel(
        LayoutHelpers::Child(panel, "Description", {0.5f, 1}, {0, -120}, {440, 60}), "", 24);
    end.Reward = QuestScreens::BuildRewardView(
                     LayoutHelpers::Child(panel, "Reward", {0.5f, 0.5f}, {0, 20}, {150, 190}), 0.8f)
                     .GetComponent<quest::RewardView>();
    DialogLayout::AddButton(panel, "Menu", "Menu", 0).onClick.Add(&end, &TheEndView::PressedMenu);
}

}  // namespace dusk
