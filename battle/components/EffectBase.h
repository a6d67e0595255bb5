#pragma once
// A spawn, death or hit effect on a unit: a routine that plays for a while.
#include "engine/Behaviour.h"
#include "engine/Routine.h"

namespace dusk::battle {

class EffectBase : public engine::Behaviour {
  public:
    float duration = 0;  // seconds the effect plays

    // Runs to the effect's end.
    virtual engine::Routine<> Effect();
};

}  // namespace dusk::battle
