#pragma once
// The live units of both sides by collider, so a physics query's colliders map to targets.
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "core/units/TargetRef.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Random.h"

namespace dusk::battle::misc {

class TargetGrid;

class TargetLookup {
  public:
    TargetLookup() = delete;
    struct Entry {
        const engine::Collider* collider = nullptr;
        TargetRef target;
    };
    // Keyed by the collider's creation id, so every walk over a side is in a fixed order.
    using Map = std::map<uint64_t, Entry>;

    static inline engine::StaticEvent<> OnEnemyDied;
    static inline engine::StaticEvent<> OnMinionDied;

    // Sets the collider's entry (an existing one is replaced).
    static void AddMinion(const engine::Collider* collider, ITargetable* target);
    static void AddEnemy(const engine::Collider* collider, ITargetable* target);
    static void RemoveMinion(uint64_t colliderId);
    static void RemoveEnemy(uint64_t colliderId);
    // The live target registered under the collider on that side, or null.
    static ITargetable* Minion(const engine::Collider* collider);
    static ITargetable* Enemy(const engine::Collider* collider);
    static ITargetable* Find(const Map& side, const engine::Collider* collider);
    static Map& Minions();
    static Map& Enemies();
    static Map& Side(LookUpType type) {
        return type == LookUpType::Enemies ? Enemies() : Minions();
    }
    static void Clear();

    // The side's units as a grid, built again once a frame has passed or the registry or a
    // unit's validity changed since (see Changed).
    static std::shared_ptr<const TargetGrid> Grid(LookUpType type);
    // A registered unit became valid again outside a registration (it was hidden or spawning).
    static void Changed();

    // The targets whose planar distance to `position` is below `range`.
    static std::vector<ITargetable*> InRange(const Map& lookup, engine::Vec3 position, float range);
    // One element drawn from all of them, the last included; the default for an empty list.
    template <class T>
    static T Random(std::span<const T> list) {
        if (list.empty()) return T{};
        return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    }
};

}  // namespace dusk::battle::misc
