#pragma once
// On a battle unit: a floating number for each hit, heal and damage tick it takes, unless the
// setting switches them off. Numbers are made fresh from the template prefab under the scene's
// particle container (the scene's root without one) and no longer follow the unit.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "platform/prefabs/PrefabRef.h"

namespace dusk::battle {
class ITargetable;
class TakeDamageInfo;
class TargetableComponent;
}  // namespace dusk::battle

namespace dusk {

class FloatingDamageComponent : public engine::Behaviour {
  public:
    platform::PrefabRef FloatingText;         // builds a FloatingDamageText under a canvas
    engine::Ref<engine::SceneObject> anchor;  // where numbers start; none: the unit itself
    engine::Ref<battle::TargetableComponent> _health;

    void OnTakeDamage(battle::ITargetable* sender, const battle::TakeDamageInfo& info);

    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace dusk
