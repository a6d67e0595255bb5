#pragma once
// A straight-flying projectile: given a point (or finding the nearest enemy of its side), it
// flies toward it and past it, fades after its range, and on first contact hits one target or
// explodes over an area.
#include <memory>
#include <optional>

#include "abilities/framework/IProjectile.h"
#include "core/units/TakeDamageInfo.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/ContactListener.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::engine {
class Collider;
class SpriteRenderer;
class TrailRenderer;
}  // namespace dusk::engine

namespace dusk::battle {

class BurnEffect;

class ProjectileController : public engine::Behaviour,
                             public engine::ContactListener,
                             public IProjectile {
  public:
    float maxFizzleDistance = 1.3f;
    float speed = 1.0f;
    uint32_t layerMask = 0xFFFFFFFFu;
    engine::Ref<engine::Collider> areaOfEffect;
    LookUpType targetType = LookUpType::Enemies;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::TrailRenderer> trailRenderer;
    float fizzleStartDistance = 0;
    float fizzleEndDistance = 0;

    // With a point it flies there; without one it takes the nearest target of its side in
    // range, and removes itself when there is none.
    void Setup(std::optional<engine::Vec3> target, const TakeDamageInfo& info,
               float range) override;
    // Explodes as on contact (animation events).
    void DestroySelf();
    float MaxDistance() const { return fizzleStartDistance; }
    void SetMaxDistance(float value);
    float fizzlePercentage() const;
    bool HasTarget() const { return _setup; }
    engine::Vec3 TargetPoint() const { return _target; }
    float DistanceTraveled() const { return _distanceTraveled; }

    void OnStart() override;
    void OnTick() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(engine::Collider& other) override;

  protected:
    virtual void Hit(ITargetable& target);
    TakeDamageInfo _info;

  private:
    std::optional<engine::Vec3> TryGetTarget(float range);
    void Contact(engine::Collider& other);
    void Explode();
    void Finish();

    engine::Vec3 _target{};
    engine::Vec3 _direction{};
    bool _setup = false;
    bool _done = false;
    float _distanceTraveled = 0;
    engine::Vec3 _scale{1, 1, 1};
};

DUSK_COMPONENT(ProjectileController, (),
               (maxFizzleDistance, speed, layerMask, areaOfEffect, targetType, spriteRenderer,
                trailRenderer))

}  // namespace dusk::battle
