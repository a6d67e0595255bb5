#pragma once
// A notice that pops in when enabled, stays Delay seconds, swells once more, then shrinks to
// nothing and switches itself off. Enabled again, it runs the whole sequence from scale zero.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/tween/Ease.h"

namespace dusk {

class ShowAndHide : public engine::Behaviour {
  public:
    engine::Ease TweenEaseTypeDown = engine::Ease::InBack;
    engine::Ease TweenEaseTypeUp = engine::Ease::OutBack;
    engine::Vec3 TweenScale{1.1f, 1.1f, 1.1f};
    float TweenTime = 0.2f;
    float Delay = 2;
    engine::Vec3 initScale{1, 1, 1};
    bool hiding = false;

    void OnCreate() override;
    void OnEnable() override;
    void ScaleDown();
    void Disable();

  private:
    void Grow();
    engine::Routine<> HideAfterDelay();
};

}  // namespace dusk
