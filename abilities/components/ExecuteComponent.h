#pragma once
// Execute: teleports to an enemy in its circle that is below the health threshold and strikes
// it for its whole health; each unit is chosen at most once per battle.
#include <string>
#include <vector>

#include "abilities/framework/AbilityWithCooldownComponent.h"
#include "abilities/records/AbilityRecords.h"
#include "core/units/TargetRef.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/physics/CircleCollider.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class ExecuteComponent : public AbilityWithCooldownComponent<::dusk::Execute> {
  public:
    engine::Ref<engine::CircleCollider> collider2D;
    float abilityEffectTiming = 0;  // seconds from the strike's start to the hit, at speed 1
    uint32_t layerMask = 0;
    engine::Vec3 teleportOffset{0, -1, 0};
    std::string startTeleportTemplate;
    float startTeleportSize = 1;
    std::string effectTemplate;
    float effectSize = 1;
    TargetRef _target;

    // Every unit chosen since the battle scene began, by any execute; the battle's context
    // empties it, so a unit is chosen at most once per battle.
    static std::vector<TargetRef>& ExecutedTargets();

    void ValidateTemplate() override;
    void OnStart() override;
    void OnTick() override;

  private:
    bool Executed(ITargetable* t) const;
    engine::Routine<> Strike();
};

DUSK_COMPONENT(ExecuteComponent, (),
               (ability, collider2D, abilityEffectTiming, layerMask, teleportOffset,
                startTeleportTemplate, startTeleportSize, effectTemplate, effectSize))

}  // namespace dusk::battle
