#pragma once
// A bottom-menu tab: switching its toggle on swipes to its page; its look follows the toggle.
// The shop, armory and press handlers are bound by the screen that builds the tab; the static
// rules below are shared with the animated tab.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
}
namespace dusk::engine::ui {
class PageSwiper;
class Toggle;
}  // namespace dusk::engine::ui

namespace dusk {

class MenuButton : public engine::Behaviour {
  public:
    int32_t Page = 0;  // the position of the tab's page in the swiper
    engine::Ref<engine::ui::PageSwiper> ScrollSnap;
    engine::Ref<engine::SceneObject> Background;  // the look while off
    engine::Ref<engine::SceneObject> Selected;    // the look while on
    engine::Ref<engine::ui::Toggle> toggle;       // the toggle on the same object
    bool inShop = false;                          // the shop tab is on and its sound has played
    engine::Event<> OnArmoryPressed;
    engine::Event<> OnButtonPressed;  // pressed after the game's first second

    void OnValueChanged(bool value);
    void OnValueChanged_Shop(bool value) { ShopChanged(value, inShop); }
    void OnValueChanged_Armory(bool value) { ArmoryChanged(value, OnArmoryPressed); }
    void ButtonPressed(bool value) { Pressed(value, OnButtonPressed); }

    // The shop sound plays once per visit, never for the tab switched on while the game starts.
    static void ShopChanged(bool value, bool& inShop);
    static void ArmoryChanged(bool value, const engine::Event<>& onArmoryPressed);
    static void Pressed(bool value, const engine::Event<>& onButtonPressed);
    // Swipes to the page unless a swipe already ended on it.
    static void ShowPage(engine::ui::PageSwiper* swiper, int32_t page);

    void OnCreate() override;
    // The tab that starts switched on shows its page at once.
    void OnStart() override;
    void OnTick() override;
    void OnDestroy() override;
};

}  // namespace dusk
