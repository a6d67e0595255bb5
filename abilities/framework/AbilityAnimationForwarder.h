#pragma once
// Passes every animation event of the unit's animator on to its ability system; it sits on the
// animated object (the animator calls named handlers only, so this one takes them all).
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class AbilitySystem;

class AbilityAnimationForwarder : public engine::Behaviour {
  public:
    engine::Ref<AbilitySystem> abilitySystem;  // found in the unit when left empty
    void OnCreate() override;

  private:
    AbilitySystem* FindSystem();
};
DUSK_COMPONENT(AbilityAnimationForwarder, (), ())

}  // namespace dusk::battle
