#include "core/units/TargetLookup.h"

#include "engine/Reset.h"
#include "engine/physics/Collider.h"

namespace dusk::battle::misc {

namespace {
struct Registry {
    TargetLookup::Map minions, enemies;
};
Registry& Get() {
    static engine::ProcessValue<Registry> r;
    return *r;
}
}  // namespace

ITargetable* TargetLookup::Find(const Map& side, const engine::Collider* collider) {
    if (!collider) return nullptr;
    auto it = side.find(collider->id());
    return it == side.end() || it->second.collider != collider ? nullptr : it->second.target.get();
}

void TargetLookup::AddMinion(const engine::Collider* c, ITargetable* t) {
    if (c) Get().minions[c->id()] = {c, t};
}
void TargetLookup::AddEnemy(const engine::Collider* c, ITargetable* t) {
    if (c) Get().enemies[c->id()] = {c, t};
}
void TargetLookup::RemoveMinion(uint64_t id) {
    Get().minions.erase(id);
    OnMinionDied.Raise();
}
void TargetLookup::RemoveEnemy(uint64_t id) {
    Get().enemies.erase(id);
    OnEnemyDied.Raise();
}
ITargetable* TargetLookup::Minion(const engine::Collider* c) { return Find(Get().minions, c); }
ITargetable* TargetLookup::Enemy(const engine::Collider* c) { return Find(Get().enemies, c); }
TargetLookup::Map& TargetLookup::Minions() { return Get().minions; }
TargetLookup::Map& TargetLookup::Enemies() { return Get().enemies; }
void TargetLookup::Clear() {
    Get().enemies.clear();
    Get().minions.clear();
}

std::vector<ITargetable*> TargetLookup::InRange(const Map& lookup, engine::Vec3 position,
                                                float range) {
    std::vector<ITargetable*> out;
    for (const auto& [id, entry] : lookup) {
        ITargetable* t = entry.target.get();
        if (!t) continue;
        const engine::Vec3 p = t->Position();
        const float dx = p.x - position.x, dy = p.y - position.y;
        if (std::sqrt(dx * dx + dy * dy) < range) out.push_back(t);
    }
    return out;
}

}  // namespace dusk::battle::misc
