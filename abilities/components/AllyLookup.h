#pragma once
// Searches among a unit's own side: an enemy healer heals enemies, a minion healer minions.
#include <vector>

#include "abilities/framework/EnemyAbilitySystem.h"
#include "core/units/ITargetable.h"
#include "core/units/TargetLookup.h"

namespace dusk::battle {

inline misc::TargetLookup::Map& AllyLookup(const AbilitySystem* system) {
    const bool enemy = dynamic_cast<const EnemyAbilitySystem*>(system) != nullptr;
    return misc::TargetLookup::Side(enemy ? LookUpType::Enemies : LookUpType::Minions);
}

// Health over maximum health; a unit without maximum health counts as whole.
inline double HealthFraction(const ITargetable& t) {
    const double max = t.MaxHealth();
    return max > 0 ? t.Health() / max : 1.0;
}

inline float SquaredDistance(engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

// The live allies of the unit's side, in lookup order.
inline std::vector<ITargetable*> Allies(const AbilitySystem* system) {
    std::vector<ITargetable*> out;
    for (const auto& [id, entry] : AllyLookup(system))
        if (ITargetable* t = entry.target.get(); t && t->IsValid()) out.push_back(t);
    return out;
}

}  // namespace dusk::battle
