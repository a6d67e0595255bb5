#pragma once
// Blood is all: a full charge becomes an aura that drains the enemies around the unit once a
// second and heals the unit by what they lost.
#include "abilities/framework/AbilityComponent.h"
#include "abilities/records/AbilityRecords.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class BloodIsAllComponent : public AbilityComponent<::dusk::BloodIsAll> {
  public:
    engine::Ref<engine::Collider> areaOfEffect;
    uint32_t layerMask = 0;
    engine::Ref<engine::SceneObject> effectObj;
    engine::Ref<engine::ParticleSystem> triggerEffect;

    int32_t MaxEnergy() const;
    int32_t Pulses() const { return pulses_; }

    void OnStart() override;
    void OnDestroy() override;

  protected:
    void OnInitialized() override;

  private:
    void OnEnergyChanged(int32_t energy);
    engine::Routine<> Pulse();
    void Drain(ITargetable& enemy);
    bool listening_ = false;
    int32_t pulses_ = 0;  // pulses run in this component's life
};

DUSK_COMPONENT(BloodIsAllComponent, (),
               (ability, areaOfEffect, layerMask, effectObj, triggerEffect))

}  // namespace dusk::battle
