#pragma once
// Grows a toggle's target while the toggle is on and shrinks it back when it goes off.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/tween/Ease.h"

namespace dusk::engine::ui {
class Toggle;
}

namespace dusk {

class ToggleScaleAnimation : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> AnimationTarget;  // its own object when left empty
    engine::Vec3 AnimationScale{1.1f, 1.1f, 1.1f};
    float AnimationTime = 0.2f;
    engine::Ease AnimationEaseType = engine::Ease::Linear;

    void OnCreate() override;
    void OnDestroy() override;

  private:
    engine::Vec3 ScaleFor(bool on) const { return on ? AnimationScale : engine::Vec3{1, 1, 1}; }
    void Changed(bool on);
    engine::Ref<engine::ui::Toggle> toggle_;
};

}  // namespace dusk
