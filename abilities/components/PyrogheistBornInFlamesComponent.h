#pragma once
// A passive: the unit's damage rises by 1 % for every burn stack on any unit of the battle.
#include <cstdint>

#include "abilities/framework/AbilityComponent.h"
#include "abilities/records/AbilityRecords.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class PyrogheistBornInFlamesComponent
    : public AbilityComponent<abilities::AbilityPyrogheistBornInFlames> {
  public:
    static constexpr float kPerStack = 0.01f;

    void OnGlobalStacksChanged(int32_t stacks);
    int32_t Stacks() const { return _stacks; }

    void OnStart() override;
    void OnDestroy() override;

  private:
    int32_t _stacks = 0;
    int listener_ = -1;
};

DUSK_COMPONENT(PyrogheistBornInFlamesComponent, (), (ability))

}  // namespace dusk::battle
