#pragma once
// Turns an enemy's sprite toward its target provider's target, down the field, within a few
// degrees of straight ahead.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::engine {
class Component;
class SceneObject;
}  // namespace dusk::engine

namespace dusk::battle {

class ITargetProvider;

class EnemyLookAtTarget : public engine::Behaviour {
  public:
    // Must be a target provider; anything else fails with std::bad_cast.
    engine::Ref<engine::Component> _targetProviderObj;
    engine::Ref<engine::SceneObject> animatorTransform;
    float AngleThreshold = 15;

    void OnTick() override;

  private:
    ITargetProvider* Provider();
    engine::Ref<engine::Component> castFrom_;  // the component provider_ was cast from
    ITargetProvider* provider_ = nullptr;
};
DUSK_COMPONENT(EnemyLookAtTarget, (), (_targetProviderObj, animatorTransform, AngleThreshold))

}  // namespace dusk::battle
