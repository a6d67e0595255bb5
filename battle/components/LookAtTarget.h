#pragma once
// Turns a minion's sprite up the field toward what it fights, within a few degrees of straight
// ahead; and the facing helpers the enemy's turn shares.
#include "abilities/framework/IFacingOverride.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::engine {
class SceneObject;
class Transform;
}  // namespace dusk::engine

namespace dusk::battle {

class AbilitySystem;
class MinionMovement;

// The local z angle brought into (-180, 180] and clamped to +-threshold.
float ClampFacing(float localDegrees, float threshold);
// The world angle that turns an up axis along `direction`.
float UpAxisAngle(engine::Vec2 direction);
// Turns `t`'s up axis along `direction` (a zero direction changes nothing), then clamps it to
// +-threshold of straight ahead when `clamped`.
void Face(engine::Transform& t, engine::Vec2 direction, bool clamped, float threshold);

class LookAtTarget : public engine::Behaviour, public IFacingOverride {
  public:
    engine::Ref<AbilitySystem> abilitySystem;
    engine::Ref<MinionMovement> movement;
    engine::Ref<engine::SceneObject> animatorTransform;
    float AngleThreshold = 30;

    // Faces this point, unclamped, until cleared.
    void SetOverride(engine::Vec2 position) override {
        _overridePosition = position;
        _override = true;
    }
    void ClearOverride() override { _override = false; }

    void OnTick() override;

  private:
    engine::Vec2 _overridePosition{};
    bool _override = false;
};

DUSK_COMPONENT(LookAtTarget, (), (abilitySystem, movement, animatorTransform, AngleThreshold))

}  // namespace dusk::battle
