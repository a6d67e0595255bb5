#pragma once
// The animated bottom-menu tab: the selected tab widens, lifts and enlarges its icon, shows its
// caption and drops its dimming overlay and badge; switching it on also swipes to its page.
#include <cstdint>

#include "engine/Event.h"
#include "engine/Ref.h"
#include "ui/TweeningBehaviour.h"

namespace dusk::engine::ui {
class CanvasGroup;
class LayoutElement;
class PageSwiper;
class RectTransform;
class Toggle;
}  // namespace dusk::engine::ui

namespace dusk {

class MenuButtonV2 : public TweeningBehaviour {
  public:
    static constexpr float LAYOUT_MIN_WIDTH_SELECTED = 360;
    static constexpr float LAYOUT_MIN_WIDTH_UNSELECTED = 180;
    static constexpr float ICON_POSITION_SELECTED = -40;
    static constexpr float ICON_POSITION_UNSELECTED = -90;

    bool seleted = false;  // the selection state the tab shows
    bool inShop = false;
    engine::Ref<engine::ui::Toggle> toggle;
    int32_t pageIndex = 0;
    engine::Ref<engine::ui::PageSwiper> scrollSnap;
    engine::Ref<engine::ui::LayoutElement> layout;
    engine::Ref<engine::ui::CanvasGroup> textFadeGroup;
    engine::Ref<engine::ui::CanvasGroup> unselectedOverlayFadeGroup;
    engine::Ref<engine::ui::CanvasGroup> notificationFadeGroup;
    engine::Ref<engine::ui::RectTransform> iconAnimationObject;
    engine::Event<> OnArmoryPressed;
    engine::Event<> OnButtonPressed;

    void OnValueChanged(bool seleted);
    void OnValueChanged_Shop(bool value);
    void OnValueChanged_Armory(bool value);
    void ButtonPressed(bool value);

    void SetInitialVisuals(bool seleted);
    void DoBecameSelectedSequence();
    void DoBecameUnselectedSequence();

    // The tab follows its toggle while enabled.
    void OnEnable() override;
    void OnDisable() override;
    // Shows the toggle's state at once; the tab that starts selected also shows its page.
    void OnStart() override;

  private:
    void IconHeight(float y);
    void IconScale(float x, float y);
};

}  // namespace dusk
