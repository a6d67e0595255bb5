/*
 * Keeps one registry per side, from collider id to target, and builds grids from it on demand.
 * Adding, removing and clearing advance a change counter through Changed; Grid compares that
 * counter and the frame number with those of its last build to decide whether the stored grid
 * still serves.
 */
#include "core/units/TargetLookup.h"

#include "core/units/TargetGrid.h"
#include "engine/Reset.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"

namespace dusk::battle::misc {

namespace {
struct Registry {
    TargetLookup::Map minions, enemies;
    // Shared by both sides, so a change on one also outdates the other's grid.
    uint64_t changes = 0;  // registrations, removals and units made valid again
    struct Built {
        std::shared_ptr<const TargetGrid> grid;
        uint64_t frame = 0, changes = 0;
    };
    Built grids[2];  // by LookUpType
};
Registry& Get() {
    static engine::ProcessValue<Registry> r;
    return *r;
}
}  // namespace

ITargetable* TargetLookup::Find(const Map& side, const engine::Collider* collider) {
    if (!collider) return nullptr;
    auto it = side.find(collider->id());
    // The stored pointer must match as well as the id, otherwise the entry counts as not found.
    return it == side.end() || it->second.collider != collider ? nullptr : it->second.target.get();
}

void TargetLookup::AddMinion(const engine::Collider* c, ITargetable* t) {
    if (!c) return;
    Get().minions[c->id()] = {c, t};
    Changed();
}
void TargetLookup::AddEnemy(const engine::Collider* c, ITargetable* t) {
    if (!c) return;
    Get().enemies[c->id()] = {c, t};
    Changed();
}
void TargetLookup::RemoveMinion(uint64_t id) {
    // The entry goes first, so listeners of the event see the registry without it. The event is
    // raised even when the id was not registered.
    if (Get().minions.erase(id)) Changed();
    OnMinionDied.Raise();
}
void TargetLookup::RemoveEnemy(uint64_t id) {
    if (Get().enemies.erase(id)) Changed();
    OnEnemyDied.Raise();
}
ITargetable* TargetLookup::Minion(const engine::Collider* c) { return Find(Get().minions, c); }
ITargetable* TargetLookup::Enemy(const engine::Collider* c) { return Find(Get().enemies, c); }
TargetLookup::Map& TargetLookup::Minions() { return Get().minions; }
TargetLookup::Map& TargetLookup::Enemies() { return Get().enemies; }
void TargetLookup::Clear() {
    Get().enemies.clear();
    Get().minions.clear();
    Changed();
}

void TargetLookup::Changed() { ++Get().changes; }

std::shared_ptr<const TargetGrid> TargetLookup::Grid(LookUpType type) {
    Registry& r = Get();
    Registry::Built& b = r.grids[type == LookUpType::Enemies ? 0 : 1];
    const uint64_t frame = engine::Time::frameCount();
    // Grids store positions as they were when built, hence a new one each frame even without
    // registry changes. A Walk still holding the old grid shares its ownership and can finish on
    // it.
    if (!b.grid || b.frame != frame || b.changes != r.changes)
        b = {std::make_shared<const TargetGrid>(Side(type)), frame, r.changes};
    return b.grid;
}

std::vector<ITargetable*> TargetLookup::InRange(const Map& lookup, engine::Vec3 position,
                                                float range) {
    std::vector<ITargetable*> out;
    for (const auto& [id, entry] : lookup) {
        ITargetable* t = entry.target.get();
        if (!t) continue;
        const engine::Vec3 p = t->Position();
        const float dx = p.x - position.x, dy = p.y - position.y;
        // Height is ignored and the limit is excluded: an offset of 3 and 4 is 5 away, so a range
        // of 5 leaves it out.
        if (std::sqrt(dx * dx + dy * dy) < range) out.push_back(t);
    }
    return out;
}

}  // namespace dusk::battle::misc
