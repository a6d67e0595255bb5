#include "battle/units/TargetLookup.h"

#include "engine/Reset.h"

namespace dusk::battle {

namespace {
struct Registry {
    TargetLookup::Map minions, enemies;
};
Registry& Get() {
    static Registry r;
    static const bool reset = engine::OnProcessReset([] {
        r.minions.clear();
        r.enemies.clear();
    });
    (void)reset;
    return r;
}
ITargetable* Find(const TargetLookup::Map& map, const engine::Collider* collider) {
    auto it = map.find(collider);
    return it == map.end() ? nullptr : it->second.get();
}
}  // namespace

void TargetLookup::AddMinion(const engine::Collider* c, ITargetable* t) { Get().minions[c] = t; }
void TargetLookup::AddEnemy(const engine::Collider* c, ITargetable* t) { Get().enemies[c] = t; }
void TargetLookup::RemoveMinion(const engine::Collider* c) { Get().minions.erase(c); }
void TargetLookup::RemoveEnemy(const engine::Collider* c) { Get().enemies.erase(c); }
ITargetable* TargetLookup::Minion(const engine::Collider* c) { return Find(Get().minions, c); }
ITargetable* TargetLookup::Enemy(const engine::Collider* c) { return Find(Get().enemies, c); }
TargetLookup::Map& TargetLookup::Minions() { return Get().minions; }
TargetLookup::Map& TargetLookup::Enemies() { return Get().enemies; }
void TargetLookup::Clear() {
    Get().minions.clear();
    Get().enemies.clear();
}

}  // namespace dusk::battle
