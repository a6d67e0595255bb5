#pragma once
// A ring of buttons (the children of its object, a quarter turn apart on the radial layout)
// turned so the chosen one sits at the front, enlarged. Steps to the neighbours wrap through
// 0 and 360 degrees without a visible jump; presses while the ring turns are ignored.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"

namespace dusk::engine::ui {
class Button;
class RadialLayout;
}  // namespace dusk::engine::ui

namespace dusk {

class RadialLayoutController : public engine::Behaviour {
  public:
    engine::Vec3 Scale{1.5f, 1.5f, 1.5f};
    float AnimationTime = 0.2f;
    engine::Ease AnimationEaseType = engine::Ease::Linear;
    engine::Ref<engine::ui::Button> CurrentButton;  // unset: the last child's button
    float CurrentAngle = 0;
    engine::Ref<engine::ui::Button> TargetButton;  // pressable only while the ring stands

    void PressedButton(engine::ui::Button* button) { Press(button, false); }
    void PressedButtonInstant(engine::ui::Button* button) { Press(button, true); }
    void PressedPrevious(bool instant);
    void PressedNext(bool instant);

    engine::ui::Button* PreviousButton() const { return Neighbour(-1); }
    engine::ui::Button* NextButton() const { return Neighbour(1); }
    float PreviousAngle() const;
    float NextAngle() const;
    engine::ui::RadialLayout* Layout();

    void AngleTo(float angle, bool instant);
    void ScaleTo(engine::ui::Button& target, engine::Vec3 scale, bool instant);
    // The rotation's step: the layout's start angle, applied at once.
    void ChangeAngle(float amount);

    bool Turning() const;

    void OnCreate() override;
    void OnTick() override;

  private:
    void Press(engine::ui::Button* button, bool instant);
    void Select(engine::ui::Button* button, bool instant);
    engine::ui::Button* Neighbour(int step) const;
    engine::Ref<engine::ui::RadialLayout> _radialLayout;
};

}  // namespace dusk
