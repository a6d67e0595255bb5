#pragma once
// The minion-card bag's upgrade button: asks, pays Blood and enlarges the bag; without enough
// Blood it offers the shop instead.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk {

namespace engine::ui {
class Button;
class Toggle;
}  // namespace engine::ui

class CardsBagUpgradeButton : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Toggle> shopToggle;
    engine::Ref<engine::ui::Button> button;  // on this object when unset

    void PressedButton();
    // The yes of the question: pays and enlarges, or offers the shop.
    static void Upgrade();

    void OnCreate() override;
    void OnTick() override;
};

}  // namespace dusk
