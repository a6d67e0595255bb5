#pragma once
// An arcing ball of fire that lands where it was aimed and bursts there: every enemy in the
// blast takes the hit (more for each burn stack it carries, when asked) and may be set burning.
#include <cstdint>

#include "core/units/TakeDamageInfo.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/tween/Curves.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class PyrogheistFireBallProjectile : public engine::Behaviour {
  public:
    engine::AnimationCurve _scaleCurve = engine::AnimationCurve::Constant(0, 1, 1);
    engine::AnimationCurve _speedCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float _speedDistanceFalloff = 1.1f;  // the flight grows by this to the power of the distance
    engine::AnimationCurve HeightOffsetCurve{
        {{0, 0, 0, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, 0}}};  // an arc up and down
    float HeightOffsetScale = 0.8f;
    float HeightOffsetDistanceModifier = 1.05f;
    engine::Event<> OnHit;  // after the burst

    // `speed` is the base flight time in seconds, not a velocity.
    void Init(engine::Vec3 targetPosition, engine::Vec3 origin, float aoe, float speed,
              uint32_t layerMask, const TakeDamageInfo& damageInfo, bool applyBurn,
              float burnModifier);
    float FlightTime() const { return time; }
    bool Landed() const { return landed_; }

    void OnTick() override;

  private:
    float Height(float t) const;
    void Explode();

    engine::Vec3 _origin{}, _targetPosition{};
    float _aoe = 0;
    TakeDamageInfo _damageInfo;
    float dist = 0, time = 0, elapsedTime = 0;
    uint32_t _layerMask = 0;
    engine::Vec3 _scale{1, 1, 1};
    bool _applyBurn = false;
    float _burnModifier = 0;
    bool initialized_ = false;
    bool landed_ = false;
};

DUSK_COMPONENT(PyrogheistFireBallProjectile, (),
               (_speedDistanceFalloff, HeightOffsetScale, HeightOffsetDistanceModifier))

}  // namespace dusk::battle
