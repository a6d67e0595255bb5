#pragma once
// Breathes a line of flame towards the auto attack's target: after a short delay every enemy on
// the line is hit and set burning, along the line as it was aimed.
#include <cstdint>
#include <string>

#include "abilities/components/AutoAttackComponent.h"
#include "abilities/framework/AbilityComponent.h"
#include "abilities/records/AbilityRecords.h"
#include "engine/Routine.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class PyrogheistFlamethrowerComponent
    : public AbilityComponent<abilities::AbilityPyrogheistFlamethrower> {
  public:
    std::string _effect;  // the flame's prefab
    engine::Ref<AutoAttackComponent> _auto;
    bool _startOnCooldown = false;
    uint32_t _layerMask = 0;
    float _delay = 0.2f;  // seconds from the flame to the hit; its size counts

    bool CanCast() override;
    float CurrentCooldown() const { return _cooldown; }
    // The record's reach; the auto attack's when the record has none (a flame of length 0
    // would never hit).
    float Range();

    void OnStart() override;
    void OnTick() override;

  private:
    engine::Routine<> Flame();

    float _cooldown = 0;
};

DUSK_COMPONENT(PyrogheistFlamethrowerComponent, (),
               (ability, _effect, _auto, _startOnCooldown, _layerMask, _delay))

}  // namespace dusk::battle
