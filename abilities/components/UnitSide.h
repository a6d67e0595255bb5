#pragma once
// The side a unit is registered on, for abilities that work for one side only.
#include <optional>

#include "core/units/ITargetable.h"
#include "core/units/TargetLookup.h"
#include "engine/physics/Collider.h"

namespace dusk::battle {

// None once the unit has left the registry (it died or was removed).
inline std::optional<LookUpType> RegisteredSide(ITargetable* t) {
    const engine::Collider* c = t ? t->Collider() : nullptr;
    if (!c) return std::nullopt;
    if (misc::TargetLookup::Minion(c) == t) return LookUpType::Minions;
    if (misc::TargetLookup::Enemy(c) == t) return LookUpType::Enemies;
    return std::nullopt;
}

}  // namespace dusk::battle
