#pragma once
// One recruit token of a burst: after a real-time delay it flies on game time into its counter,
// swaying and squashing, adds its amount to the counter's gain label, punches the counter and
// removes itself.
#include <cstdint>

#include "economy/views/TokenFlight.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Curves.h"

namespace dusk {
class CurrencyGainLabel;
}
namespace dusk::engine {
class SceneObject;
}

namespace dusk::combat_v2 {

class TweenController : public engine::Behaviour {
  public:
    engine::Vec3 targetScaleAmount{0.2f, 0.2f, 0};
    float targetScaleDuration = 0.25f;
    float Duration = 0.6f;  // flight time
    float Delay = 0;        // real seconds before the flight
    engine::AnimationCurve HorizontalOffsetCurve;
    float HorizontalOffsetMax = 0.25f;
    float HorizontalOffsetSpeed = 2;
    engine::Vec3 InitialDeformation{1.3f, 0.7f, 1};
    float InitialDeformationTime = 0.15f;
    engine::Vec3 SecondDeformation{0.7f, 1.4f, 1};
    float SecondDeformationTime = 0.4f;

    void Init(engine::SceneObject* target, int32_t amount, CurrencyGainLabel* label, float delay);
    int32_t Amount() const { return _amount; }
    bool Landed() const { return landed_; }

    void OnTick() override;

  private:
    void Land();
    engine::Ref<engine::SceneObject> _target;
    int32_t _amount = 0;
    engine::Ref<CurrencyGainLabel> _label;
    double startTime = 0;
    TokenFlight flight_;
    bool started_ = false;
    bool landed_ = false;
};

}  // namespace dusk::combat_v2
