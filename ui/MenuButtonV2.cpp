/*
 * Animates a menu tab between its selected and unselected looks. The toggle's event reaches
 * OnValueChanged, which stops the running tweens, starts the sequence for the new state and, on
 * selection, asks MenuButton::ShowPage for the page. OnStart sets the look without animation. The
 * shop, armory and press handlers only pass this tab's own flag and events to MenuButton's static
 * rules.
 */
#include "ui/MenuButtonV2.h"

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PageSwiper.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "ui/MenuButton.h"

namespace dusk {

namespace {
void Alpha(engine::ui::CanvasGroup* group, float alpha) {
    if (group) group->alpha = alpha;
}
}  // namespace

void MenuButtonV2::IconHeight(float y) {
    if (engine::ui::RectTransform* icon = iconAnimationObject.get())
        icon->SetAnchoredPosition({0, y});
}

// The icon is a flat element: its depth scale stays 0.
void MenuButtonV2::IconScale(float x, float y) {
    if (engine::ui::RectTransform* icon = iconAnimationObject.get())
        icon->object().transform().SetLocalScale({x, y, 0});
}

void MenuButtonV2::SetInitialVisuals(bool selected) {
    if (engine::ui::LayoutElement* l = layout.get())
        l->minWidth = selected ? LAYOUT_MIN_WIDTH_SELECTED : LAYOUT_MIN_WIDTH_UNSELECTED;
    // The caption is the opposite of the overlay and the badge: selected gives 1, 0 and 0,
    // unselected 0, 1 and 1.
    Alpha(textFadeGroup.get(), selected ? 1 : 0);
    Alpha(unselectedOverlayFadeGroup.get(), selected ? 0 : 1);
    Alpha(notificationFadeGroup.get(), selected ? 0 : 1);
    IconHeight(selected ? ICON_POSITION_SELECTED : ICON_POSITION_UNSELECTED);
    IconScale(selected ? 1.1f : 1, selected ? 1.1f : 1);
}

void MenuButtonV2::DoBecameSelectedSequence() {
    engine::SceneObject& self = object();
    // The icon and width tweens start from the fixed values of the other look, while the fades
    // name only their target.
    TweenValue(self, ICON_POSITION_UNSELECTED, ICON_POSITION_SELECTED, 0.125f, 0,
               [this](float v) { IconHeight(v); });
    TweenValue(self, 1.0f, 1.1f, 0.125f, 0, [this](float v) { IconScale(1, v); });
    if (engine::ui::CanvasGroup* g = notificationFadeGroup.get()) TweenAlphaCanvas(*g, 0, 0.25f);
    if (engine::ui::CanvasGroup* g = unselectedOverlayFadeGroup.get())
        TweenAlphaCanvas(*g, 0, 0.25f);
    // The caption waits until the tab has its full width: its fade starts after 0.125 s and ends
    // about 0.225 s after the selection.
    TweenValue(
        self, LAYOUT_MIN_WIDTH_UNSELECTED, LAYOUT_MIN_WIDTH_SELECTED, 0.125f, 0,
        [this](float v) {
            // Each step fetches the layout again, so a reference that empties during the tween
            // only skips the write.
            if (engine::ui::LayoutElement* l = layout.get()) l->minWidth = v;
        },
        [this] {
            if (engine::ui::CanvasGroup* g = textFadeGroup.get()) TweenAlphaCanvas(*g, 1, 0.1f);
        });
}

void MenuButtonV2::DoBecameUnselectedSequence() {
    engine::SceneObject& self = object();
    // Here the caption goes first: its 0.1 s fade is shorter than the 0.125 s narrowing, so the
    // text is gone before the tab reaches 180.
    if (engine::ui::CanvasGroup* g = textFadeGroup.get()) TweenAlphaCanvas(*g, 0, 0.1f);
    TweenValue(self, ICON_POSITION_SELECTED, ICON_POSITION_UNSELECTED, 0.125f, 0,
               [this](float v) { IconHeight(v); });
    TweenValue(self, 1.1f, 1.0f, 0.125f, 0, [this](float v) { IconScale(1, v); });
    if (engine::ui::CanvasGroup* g = notificationFadeGroup.get()) TweenAlphaCanvas(*g, 1, 0.125f);
    if (engine::ui::CanvasGroup* g = unselectedOverlayFadeGroup.get())
        TweenAlphaCanvas(*g, 1, 0.125f);
    TweenValue(self, LAYOUT_MIN_WIDTH_SELECTED, LAYOUT_MIN_WIDTH_UNSELECTED, 0.125f, 0,
               [this](float v) {
                   if (engine::ui::LayoutElement* l = layout.get()) l->minWidth = v;
               });
}

void MenuButtonV2::OnValueChanged(bool selected) {
    // A repeated value must stop here, or it would cancel a running animation and play it again
    // from its start.
    if (selected == seleted) return;
    seleted = selected;
    // Both sequences drive the same icon, width and groups, so the old tweens have to stop before
    // new ones write to them.
    CancelAllTweens();
    if (!selected) {
        DoBecameUnselectedSequence();
        return;
    }
    DoBecameSelectedSequence();
    // Only the tab that gains the selection moves the swiper; the one that loses it just animates.
    MenuButton::ShowPage(scrollSnap.get(), pageIndex);
}

void MenuButtonV2::OnValueChanged_Shop(bool value) { MenuButton::ShopChanged(value, inShop); }
void MenuButtonV2::OnValueChanged_Armory(bool value) {
    MenuButton::ArmoryChanged(value, OnArmoryPressed);
}
void MenuButtonV2::ButtonPressed(bool value) { MenuButton::Pressed(value, OnButtonPressed); }

void MenuButtonV2::OnEnable() {
    if (engine::ui::Toggle* t = toggle.get())
        t->onValueChanged.Add(this, &MenuButtonV2::OnValueChanged);
}

void MenuButtonV2::OnDisable() {
    if (engine::ui::Toggle* t = toggle.get())
        t->onValueChanged.Remove(this, &MenuButtonV2::OnValueChanged);
    TweeningBehaviour::OnDisable();
}

void MenuButtonV2::OnStart() {
    // Recording the state here makes OnValueChanged ignore a later event that merely repeats it.
    seleted = toggle && toggle->isOn();
    SetInitialVisuals(seleted);
    if (seleted)
        if (engine::ui::PageSwiper* swiper = scrollSnap.get()) swiper->ChangePage(pageIndex, true);
}

}  // namespace dusk
