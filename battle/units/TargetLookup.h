#pragma once
// The live units of both sides by collider, so a physics query's colliders map to targets.
#include <unordered_map>

#include "battle/components/TargetRef.h"

namespace dusk::battle {

class TargetLookup {
  public:
    TargetLookup() = delete;
    using Map = std::unordered_map<const engine::Collider*, TargetRef>;

    static void AddMinion(const engine::Collider* collider, ITargetable* target);
    static void AddEnemy(const engine::Collider* collider, ITargetable* target);
    static void RemoveMinion(const engine::Collider* collider);
    static void RemoveEnemy(const engine::Collider* collider);
    // The target registered under the collider on that side, or null.
    static ITargetable* Minion(const engine::Collider* collider);
    static ITargetable* Enemy(const engine::Collider* collider);
    static Map& Minions();
    static Map& Enemies();
    static void Clear();
};

}  // namespace dusk::battle
