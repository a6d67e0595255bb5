/*
 * Assembles the battle pass window in code and hands its parts to the components that drive it.
 * Build creates the window and stores the labels, slider, scroll view and lock row it makes in the
 * BattlePassPopupView on that window. Tier rows are not made during Build: the view receives a
 * function that makes one row, with its two rewards, under a given parent. Objects that carry a
 * view are switched off while their fields are filled; rows and rewards are switched on again at
 * the end, while the window is returned still off.
 */
#include "scenes/BattlePassScreens.h"

#include <string>

#include "core/text/Label_i2L.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "inventory/views/RewardView.h"
#include "scenes/QuestScreens.h"
#include "shop/BattlePassPopupView.h"
#include "shop/BattlePassTierLockView.h"
#include "shop/BattlePassTierView.h"
#include "ui/DialogLayout.h"
#include "ui/LayoutHelpers.h"

namespace dusk {

namespace {

using battle_pass::BattlePassRewardView;
using engine::Color;
using engine::SceneObject;
using engine::Vec2;

constexpr Color kPanel = Color::FromBytes(52, 34, 78);
constexpr Color kRow = Color::FromBytes(40, 26, 62);
constexpr Color kGold = Color::FromBytes(255, 210, 120);
constexpr Color kGreen = Color::FromBytes(60, 150, 80);
constexpr Vec2 kWindow{510, 910};
// Leaves 5 units above and below the 108-high reward tiles. The row and its dimming veil both use
// it, so they stay the same height.
constexpr float kRowHeight = 118;

// Returns the label itself, so callers can keep its address in a view or attach a term to it.
engine::ui::Label& Text(SceneObject& parent, const char* name, Vec2 anchor, Vec2 at, Vec2 size,
                        float fontSize) {
    return DialogLayout::AddLabel(LayoutHelpers::Child(parent, name, anchor, at, size), "",
                                  fontSize);
}

// A label whose text is a term, set again in code with its placeholders.
Label_i2L& Localized(engine::ui::Label& label, const char* sheet, const char* key) {
    // The term component sits on the label's own object, so both live and die together.
    auto& i2l = label.object().AddComponent<Label_i2L>();
    i2l.label = &label;
    i2l.sheet = sheet;
    i2l.key = key;
    return i2l;
}

// One reward of a row: its tile as a button, the claim mark, the collected mark and (premium)
// the lock over it.
BattlePassRewardView& Reward(SceneObject& row, const char* name, float x,
                             BattlePassRewardView::RewardType type) {
    // x is measured from the row's centre: at -40 a 104-wide tile spans -92 to 12, and at 150 it
    // spans 98 to 202, inside the row's half width of 240.
    SceneObject& o = LayoutHelpers::Child(row, name, {0.5f, 0.5f}, {x, 0}, {104, 108});
    // Off until every field is set, so that nothing starts on a half-filled view.
    o.SetActive(false);
    o.AddComponent<engine::ui::Image>().color = Color::FromBytes(28, 18, 44);
    o.AddComponent<engine::ui::Button>();
    auto& view = o.AddComponent<BattlePassRewardView>();
    view.Type = type;
    view.Reward = QuestScreens::BuildRewardView(o, 0.52f).GetComponent<quest::RewardView>();
    // Created after the reward view so that the veil lies over it; at alpha 150 of 255 the reward
    // still shows through.
    SceneObject& collected = LayoutHelpers::Child(o, "Collected", {0.5f, 0.5f}, {0, 0}, {104, 108});
    collected.AddComponent<engine::ui::Image>().color = Color::FromBytes(0, 0, 0, 150);
    DialogLayout::AddLabel(collected, "✓", 44).color = kGreen;
    collected.SetActive(false);
    view.Collected = &collected;
    // Its centre is 10 units in from both edges and it is 22 wide, so it sticks out of the tile's
    // top right corner by 1 unit.
    SceneObject& mark = LayoutHelpers::Child(o, "Notification", {1, 1}, {-10, -10}, {22, 22});
    mark.AddComponent<engine::ui::Image>().color = Color::FromBytes(220, 40, 50);
    mark.SetActive(false);
    view.Notification = &mark;
    // A free reward gets no lock object, so code that uses Lock must allow for that. Unlike the
    // two marks above, the lock is not hidden here.
    if (type == BattlePassRewardView::RewardType::Premium) {
        SceneObject& lock = LayoutHelpers::Child(o, "Lock", {0, 1}, {16, -16}, {30, 30});
        LayoutHelpers::AddImage(lock, "Lock", kGold);
        view.Lock = &lock;
    }
    o.SetActive(true);
    return view;
}

SceneObject& TierRow(SceneObject& parent) {
    SceneObject& row = LayoutHelpers::Child(parent, "Tier", {0.5f, 1}, {0, 0}, {480, kRowHeight});
    row.SetActive(false);
    row.AddComponent<engine::ui::Image>().color = kRow;
    auto& view = row.AddComponent<battle_pass::BattlePassTierView>();
    SceneObject& number = LayoutHelpers::Child(row, "Number", {0, 0.5f}, {44, 0}, {64, 64});
    number.AddComponent<engine::ui::Image>().color = kPanel;
    view.Tier = &DialogLayout::AddLabel(number, "", 28);
    view.FreeReward = &Reward(row, "Free", -40, BattlePassRewardView::RewardType::Free);
    view.PremiumReward = &Reward(row, "Premium", 150, BattlePassRewardView::RewardType::Premium);
    // A tier not reached is dimmed; its rewards stay visible under it.
    SceneObject& locked =
        LayoutHelpers::Child(row, "Locked", {0.5f, 0.5f}, {0, 0}, {480, kRowHeight});
    locked.AddComponent<engine::ui::Image>().color = Color::FromBytes(10, 6, 18, 120);
    view.Locked = &locked;
    row.SetActive(true);
    return row;
}

}  // namespace

SceneObject& BattlePassScreens::Build(SceneObject& layer, SceneObject& premiumPopup) {
    SceneObject& window = DialogLayout::Build(layer, "BattlePassPopup", "", "", true);
    engine::ui::RectOf(window).sizeDelta = kWindow;
    DialogLayout::AddCloseButton(window);
    // The view is added to a window already off, and all its pointers are filled before anyone can
    // open it.
    window.SetActive(false);
    auto& view = window.AddComponent<battle_pass::BattlePassPopupView>();

    view.SeasonNumber = &Text(window, "SeasonNumber", {0.5f, 1}, {0, -38}, {300, 30}, 20);
    view.SeasonNumber->color = kGold;
    view.SeasonNumberI2l = &Localized(*view.SeasonNumber, "Battlepass", "Season");
    view.SeasonTitle = &Text(window, "SeasonTitle", {0.5f, 1}, {0, -74}, {400, 44}, 32);
    view.SeasonTitleI2l = &Localized(*view.SeasonTitle, "BattlepassTitles", "");
    view.SeasonTimer = &Text(window, "SeasonTimer", {0.5f, 1}, {0, -110}, {360, 26}, 18);

    // The bar towards the next tier and the next tier's number.
    SceneObject& bar = LayoutHelpers::Child(window, "Exp", {0.5f, 1}, {-36, -158}, {360, 34});
    bar.AddComponent<engine::ui::Image>().color = Color::FromBytes(20, 8, 12);
    SceneObject& fill = bar.CreateChild("Fill");
    engine::ui::RectOf(fill).Stretch();
    fill.AddComponent<engine::ui::Image>().color = Color::FromBytes(146, 88, 200);
    auto& slider = bar.AddComponent<engine::ui::Slider>();
    // The bar only displays progress; the player must not be able to drag it.
    slider.interactable = false;
    slider.fillRect = &engine::ui::RectOf(fill);
    view.ExpSlider = &slider;
    view.ExpText = &Text(bar, "Text", {0.5f, 0.5f}, {0, 0}, {360, 34}, 20);
    view.ExpI2L = &Localized(*view.ExpText, "Title", "Value");
    // The bar spans -216 to 144 about the window's centre and this box 156 to 220, which leaves a
    // gap of 12. Widening either means moving the other.
    SceneObject& next = LayoutHelpers::Child(window, "NextTier", {0.5f, 1}, {188, -158}, {64, 64});
    next.AddComponent<engine::ui::Image>().color = kPanel;
    DialogLayout::AddTerm(LayoutHelpers::Child(next, "Caption", {0.5f, 1}, {0, -10}, {64, 18}),
                          "Battlepass", "NextTier", 13);
    view.NextTier = &Text(next, "Number", {0.5f, 0}, {0, 22}, {64, 36}, 28);
    // Here Tier is the whole box, while NextTier is only the number inside it.
    view.Tier = &next;

    // The premium offer, until the pass is bought, and what the pass is.
    SceneObject& premium =
        LayoutHelpers::Child(window, "Premium", {0.5f, 1}, {-40, -215}, {300, 50});
    premium.AddComponent<engine::ui::Image>().color = Color::FromBytes(200, 150, 50);
    // The popup is held through a Ref and tested on each press, so a press after it is gone does
    // nothing.
    premium.AddComponent<engine::ui::Button>().onClick.AddLambda(
        [p = engine::Ref<SceneObject>(&premiumPopup)] {
            if (p) p->SetActive(true);
        });
    DialogLayout::AddTerm(LayoutHelpers::Child(premium, "Caption", {0.5f, 0.5f}, {0, 0}, {296, 46}),
                          "Battlepass", "Premium", 24);
    premium.AddComponent<battle_pass::BattlePassPremiumButton>();
    SceneObject& info = LayoutHelpers::Child(window, "Info", {0.5f, 1}, {170, -215}, {50, 50});
    LayoutHelpers::AddImage(info, "Info", Color::White());
    auto& infoButton = info.AddComponent<battle_pass::BattlePassInfoButton>();
    infoButton.TitleKey = "BattlePass";
    infoButton.MessageKey = "BattlePassInfo";
    infoButton.ButtonKey = "Okay";
    // The handler is a component on the same object as the button, so the bound pointer lasts as
    // long as the button does.
    info.AddComponent<engine::ui::Button>().onClick.Add(
        &infoButton, &battle_pass::BattlePassInfoButton::PressedButton);

    // The headings of the two columns over the track.
    DialogLayout::AddTerm(
        LayoutHelpers::Child(window, "FreeHeading", {0.5f, 1}, {-40, -262}, {120, 26}),
        "Battlepass", "Free", 18);
    // The headings repeat the x of the reward columns in TierRow, -40 and 150; move them together.
    DialogLayout::AddTerm(
        LayoutHelpers::Child(window, "PremiumHeading", {0.5f, 1}, {150, -262}, {160, 26}),
        "Battlepass", "Premium", 18)
        .color = kGold;

    // Centred 320 above the bottom and 610 high, it spans 15 to 625, which ends 10 units below the
    // headings in the 910-high window.
    SceneObject& track = LayoutHelpers::Child(window, "Track", {0.5f, 0}, {0, 320}, {490, 610});
    engine::ui::RectTransform& content = LayoutHelpers::ScrollColumn(track, 6);
    view.TiersParent = &content.object();
    // The name must match the child that ScrollColumn creates, as the result of Find is used at
    // once.
    view.ScrollRect = track.Find("Viewport")->GetComponent<engine::ui::ScrollView>();
    // The return type is spelled out because a lambda would otherwise deduce a plain SceneObject
    // and return by value instead of by reference.
    view.TierTemplate = [](SceneObject& parent) -> SceneObject& { return TierRow(parent); };

    // The lock row, before the first tier not reached.
    SceneObject& lock =
        LayoutHelpers::Child(content.object(), "TierLock", {0.5f, 1}, {0, 0}, {480, 64});
    lock.SetActive(false);
    lock.AddComponent<engine::ui::Image>().color = kGreen;
    lock.AddComponent<engine::ui::Button>();
    auto& lockView = lock.AddComponent<battle_pass::BattlePassTierLockView>();
    lockView.Unlock = &Text(lock, "Unlock", {0.5f, 0.5f}, {0, 0}, {470, 60}, 22);
    // Switched on in itself, but it stays unseen while the window above it is off.
    lock.SetActive(true);
    view.TierLockView = &lockView;
    return window;
}

}  // namespace dusk
