#pragma once
// The ultimate: once the charge is full, a comet falls where the auto attack's target stands; its
// burst hits harder for every burn stack on each enemy it meets.
#include <cstdint>
#include <string>

#include "abilities/components/AutoAttackComponent.h"
#include "abilities/framework/AbilityComponent.h"
#include "abilities/records/AbilityRecords.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class PyrogheistBlazingCometComponent
    : public AbilityComponent<abilities::AbilityPyrogheistBlazingComet> {
  public:
    engine::Ref<AutoAttackComponent> _autoAttack;
    std::string _projectileTemplate;
    uint32_t _layerMask = 0;

    int32_t MaxEnergy() const;
    bool CanCast() override;
    float CurrentCooldown() const { return _cooldown; }
    void OnEnergyChanged(int32_t energy);

    void OnTick() override;
    void OnDestroy() override;

  protected:
    void OnInitialized() override;

  private:
    float _cooldown = 0;
    bool listening_ = false;
};

DUSK_COMPONENT(PyrogheistBlazingCometComponent, (),
               (ability, _autoAttack, _projectileTemplate, _layerMask))

}  // namespace dusk::battle
