#pragma once
// The battle context of a tomb battle: the tomb fought and the faction fighting it.
#include "battle/flow/IBattleContext.h"
#include "core/types/RaceType.h"

namespace dusk {

class Tomb;

class ITombsCombatContext : public virtual battle::IBattleContext {
  public:
    virtual const dusk::Tomb& Tomb() const = 0;
    virtual RaceType Faction() const = 0;
};

}  // namespace dusk
