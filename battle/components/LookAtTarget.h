#pragma once
// Turn a unit's sprite toward what it fights, within a few degrees of straight ahead: minions
// face up the field toward their target, enemies face down toward theirs.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::engine {
class Component;
class SceneObject;
}  // namespace dusk::engine

namespace dusk::battle {

class AbilitySystem;
class MinionMovement;

// The local z angle brought into (-180, 180] and clamped to +-threshold.
float ClampFacing(float localDegrees, float threshold);
// The world angle that turns an up axis along `direction`.
float UpAxisAngle(engine::Vec2 direction);

class LookAtTarget : public engine::Behaviour {
  public:
    engine::Ref<AbilitySystem> abilitySystem;
    engine::Ref<MinionMovement> movement;
    engine::Ref<engine::SceneObject> animatorTransform;
    float AngleThreshold = 30;

    // Faces this point, unclamped, until cleared.
    void SetOverride(engine::Vec2 position) {
        _overridePosition = position;
        _override = true;
    }
    void ClearOverride() { _override = false; }

    void OnTick() override;

  private:
    engine::Vec2 _overridePosition{};
    bool _override = false;
};

class EnemyLookAtTarget : public engine::Behaviour {
  public:
    // Must be a target provider; anything else fails with std::bad_cast.
    engine::Ref<engine::Component> _targetProviderObj;
    engine::Ref<engine::SceneObject> animatorTransform;
    float AngleThreshold = 15;

    void OnTick() override;
};

DUSK_COMPONENT(LookAtTarget, (), (abilitySystem, movement, animatorTransform, AngleThreshold))
DUSK_COMPONENT(EnemyLookAtTarget, (), (_targetProviderObj, animatorTransform, AngleThreshold))

}  // namespace dusk::battle
