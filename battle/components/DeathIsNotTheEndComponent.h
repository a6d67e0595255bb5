#pragma once
// Death is not the end: once per cooldown the unit lives through a lethal hit, is invulnerable
// for a moment and regenerates a share of its health.
#include "abilities/framework/AbilityWithCooldownComponent.h"
#include "abilities/records/AbilityRecords.h"
#include "engine/Routine.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class DeathIsNotTheEndComponent : public AbilityWithCooldownComponent<::dusk::DeathIsNotTheEnd> {
  public:
    // Asked when the unit's health reached 0: true keeps it alive.
    bool InterruptDeath();

  protected:
    void OnInitialized() override;

  private:
    engine::Routine<> Regenerate();
};

DUSK_COMPONENT(DeathIsNotTheEndComponent, (), (ability))

}  // namespace dusk::battle
