#pragma once
// One rule for when a unit may not act: its battle is paused, or it is not on the field (still
// spawning, dying or gone). The controller holds the plain attack by it and the ability
// framework its casts, so both kinds of unit stop and resume together.
#include "battle/flow/IBattleContext.h"
#include "battle/second_generation/CombatContextProvider.h"
#include "core/units/ITargetable.h"

namespace dusk::battle {

inline bool UnitHeld(const ITargetable* self) {
    const IBattleContext* c = combat_v2::CombatContextProvider::Context();
    return (c && c->Paused()) || !self || !self->IsValid();
}

}  // namespace dusk::battle
