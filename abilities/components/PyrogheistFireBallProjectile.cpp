/*
 * Flies an object along an arc to a fixed point and bursts there. Init must come first, since
 * ticks do nothing before it; it fixes the path and the flight time. Each tick then places and
 * scales the object until the time is up, and the last one damages the enemies in the circle and
 * destroys the object.
 */
#include "abilities/components/PyrogheistFireBallProjectile.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "abilities/effects/BurnEffect.h"
#include "core/units/TargetLookup.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"

namespace dusk::battle {

void PyrogheistFireBallProjectile::Init(engine::Vec3 targetPosition, engine::Vec3 origin, float aoe,
                                        float speed, uint32_t layerMask,
                                        const TakeDamageInfo& damageInfo, bool applyBurn,
                                        float burnModifier) {
    _aoe = aoe;
    _damageInfo = damageInfo;
    _origin = origin;
    _layerMask = layerMask;
    _targetPosition = targetPosition;
    _applyBurn = applyBurn;
    _burnModifier = burnModifier;
    _scale = transform().localScale();
    elapsedTime = 0;
    const engine::Vec3 d = targetPosition - origin;
    dist = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Distance adds to the base time: with a falloff of 1.1 and a speed of 0.5, a distance of 0
    // takes 0.5 s and a distance of 5 takes 0.5 + 1.61 - 1 = 1.11 s.
    time = speed + std::pow(_speedDistanceFalloff, dist) - 1;
    transform().SetPosition(origin + engine::Vec3{0, Height(0), 0});
    initialized_ = true;
}

// Longer throws arc higher: with the default values a distance of 5 peaks at 1 * 0.8 * 1.05^5,
// about 1.02 units.
float PyrogheistFireBallProjectile::Height(float t) const {
    return HeightOffsetCurve.Evaluate(t) * HeightOffsetScale *
           std::pow(HeightOffsetDistanceModifier, dist);
}

void PyrogheistFireBallProjectile::OnTick() {
    if (!initialized_ || landed_) return;
    // A flight time of 0 or less skips this branch, so the division is never by 0 and the ball
    // bursts on its first tick.
    if (time > elapsedTime) {
        const float t = _speedCurve.Evaluate(elapsedTime / time);
        const float s = _scaleCurve.Evaluate(t);
        transform().SetLocalScale({_scale.x * s, _scale.y * s, _scale.z * s});
        const engine::Vec3 along = (_targetPosition - _origin) * std::clamp(t, 0.0f, 1.0f);
        transform().SetPosition(_origin + along + engine::Vec3{0, Height(t), 0});
        elapsedTime += engine::Time::delta();
        return;
    }
    transform().SetPosition(_targetPosition);
    Explode();
    engine::Engine::Destroy(object());
}

void PyrogheistFireBallProjectile::Explode() {
    landed_ = true;
    std::vector<engine::Collider*> hits;
    engine::Physics::OverlapCircle({_targetPosition.x, _targetPosition.y}, _aoe, _layerMask, hits);
    for (engine::Collider* c : hits) {
        ITargetable* unit = misc::TargetLookup::Enemy(c);
        if (!unit || !unit->IsValid()) continue;
        // Copied per unit, so one enemy's stack bonus does not carry over to the next.
        TakeDamageInfo hit = _damageInfo;  // one critical roll for the whole blast
        const int stacks = unit->BurnStacks();
        // Stacks are read before this hit adds its own burn. With 100 damage, 3 stacks and a
        // modifier of 0.1 the hit is 100 + 100 * 3 * 0.1 = 130.
        if (_burnModifier > 0 && stacks > 0) hit.damage += hit.damage * stacks * _burnModifier;
        unit->TakeDamage(hit);
        if (_applyBurn) unit->UpdateEffect(std::make_shared<BurnEffect>(hit.damage));
    }
    OnHit.Raise();
}

}  // namespace dusk::battle
