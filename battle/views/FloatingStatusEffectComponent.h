#pragma once
// On a battle unit: the icon row over it shows the one tracked status effect that matters most
// (the first of the list the unit has), none while it has only stat changes; the whole row
// hides while the setting switches it off.
#include <vector>

#include "core/types/StatusEffectType.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::battle {
class StatusEffectsComponent;
class TargetableComponent;
}  // namespace dusk::battle

namespace dusk {

class FloatingStatusEffectComponent : public engine::Behaviour {
  public:
    struct StatusEffectStruct {
        battle::StatusEffectType Type = battle::StatusEffectType::None;
        engine::Ref<engine::SceneObject> Reference;
    };

    std::vector<StatusEffectStruct> TrackedStatusEffects;  // in priority order
    engine::Ref<engine::SceneObject> Parent;
    engine::Ref<battle::TargetableComponent> _health;
    engine::Ref<battle::StatusEffectsComponent> _statusEffects;

    void OnStatusEffectsChanged();

    void OnCreate() override;
    void OnDestroy() override;
    void OnTick() override;
};

}  // namespace dusk
