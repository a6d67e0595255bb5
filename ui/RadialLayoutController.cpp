#include "ui/RadialLayoutController.h"

#include "engine/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RadialLayout.h"

namespace dusk {

namespace {
constexpr float kStep = 90;
}

engine::ui::RadialLayout* RadialLayoutController::Layout() {
    if (!_radialLayout) _radialLayout = object().GetComponent<engine::ui::RadialLayout>();
    return _radialLayout.get();
}

bool RadialLayoutController::Turning() const { return engine::Tweens::IsTweening(object()); }

engine::ui::Button* RadialLayoutController::Neighbour(int step) const {
    const size_t n = object().childCount();
    if (n == 0 || !CurrentButton) return nullptr;
    const int at = CurrentButton->object().siblingIndex();
    const int i = (at + step + static_cast<int>(n)) % static_cast<int>(n);
    return object().child(static_cast<size_t>(i)).GetComponent<engine::ui::Button>();
}

float RadialLayoutController::PreviousAngle() const {
    const float a = CurrentAngle + kStep;
    return a > 360 ? kStep : a;
}

float RadialLayoutController::NextAngle() const {
    const float a = CurrentAngle - kStep;
    return a < 0 ? 360 - kStep : a;
}

void RadialLayoutController::Press(engine::ui::Button* button, bool instant) {
    if (!button || Turning() || button == CurrentButton.get()) return;
    if (button == PreviousButton()) return PressedPrevious(instant);
    if (button == NextButton()) return PressedNext(instant);
    const int from = CurrentButton ? CurrentButton->object().siblingIndex() : 0;
    float target =
        CurrentAngle + static_cast<float>(from - button->object().siblingIndex()) * kStep;
    if (target < 0) target += 360;
    if (target > 360) target -= 360;
    AngleTo(target, instant);
    Select(button, instant);
}

void RadialLayoutController::PressedPrevious(bool instant) {
    if (Turning()) return;
    if (CurrentAngle > PreviousAngle()) {
        // The step would pass 360: start again from 0, which looks the same.
        CurrentAngle = 0;
        ChangeAngle(0);
    }
    AngleTo(PreviousAngle(), instant);
    Select(PreviousButton(), instant);
}

void RadialLayoutController::PressedNext(bool instant) {
    if (Turning()) return;
    if (CurrentAngle < NextAngle()) {
        CurrentAngle = 360;
        ChangeAngle(360);
    }
    AngleTo(NextAngle(), instant);
    Select(NextButton(), instant);
}

void RadialLayoutController::Select(engine::ui::Button* button, bool instant) {
    if (engine::ui::Button* old = CurrentButton.get()) ScaleTo(*old, {1, 1, 1}, instant);
    CurrentButton = button;
    if (button) ScaleTo(*button, Scale, instant);
}

void RadialLayoutController::AngleTo(float angle, bool instant) {
    engine::ui::RadialLayout* layout = Layout();
    const float from = layout ? layout->startAngle : CurrentAngle;
    CurrentAngle = angle;
    engine::Tweens::Value(&object(), from, angle, instant ? 0 : AnimationTime,
                          [self = engine::Ref<RadialLayoutController>(this)](float v) {
                              if (self) self->ChangeAngle(v);
                          })
        .SetEase(AnimationEaseType)
        .SetUnscaled();
}

void RadialLayoutController::ScaleTo(engine::ui::Button& target, engine::Vec3 scale, bool instant) {
    engine::Tweens::ScaleTo(target.object(), scale, instant ? 0 : AnimationTime)
        .SetEase(AnimationEaseType)
        .SetUnscaled();
}

void RadialLayoutController::ChangeAngle(float amount) {
    if (engine::ui::RadialLayout* layout = Layout()) {
        layout->startAngle = amount;
        layout->Recompute();
    }
}

void RadialLayoutController::OnCreate() {
    if (!CurrentButton && object().childCount() > 0)
        CurrentButton =
            object().child(object().childCount() - 1).GetComponent<engine::ui::Button>();
}

void RadialLayoutController::OnTick() {
    if (engine::ui::Button* t = TargetButton.get()) t->interactable = !Turning();
}

}  // namespace dusk
