#include "battle/units/UnitCount.h"

#include <algorithm>

#include "engine/Reset.h"

namespace dusk::battle {

namespace {
struct Counts {
    std::map<GeneratorType, int> dontCount, minions;
    std::map<EnemyType, int> enemies;
};
Counts& Get() {
    static engine::ProcessValue<Counts> c;
    return *c;
}
}  // namespace

void MinionCount::Add(GeneratorType type) {
    ++Get().minions[type];
    OnCountChanged.Raise(type);
}

void MinionCount::Remove(GeneratorType type) {
    auto& c = Get();
    if (auto it = c.minions.find(type); it != c.minions.end())
        --it->second;
    else
        c.minions[type] = 0;
    auto& d = c.dontCount[type];
    d = std::max(d - 1, 0);
    OnCountChanged.Raise(type);
}

void MinionCount::Subtract(GeneratorType type) {
    ++Get().dontCount[type];
    OnCountChanged.Raise(type);
}

int MinionCount::Count(GeneratorType type) {
    auto& c = Get();
    auto it = c.minions.find(type);
    const int n = it == c.minions.end() ? 0 : it->second;
    auto d = c.dontCount.find(type);
    return d == c.dontCount.end() ? n : n - d->second;
}

void MinionCount::Clear() {
    Get().dontCount.clear();
    Get().minions.clear();
}

void EnemyCount::Add(EnemyType type) {
    ++Get().enemies[type];
    OnCountChanged.Raise(type);
}

void EnemyCount::Remove(EnemyType type) {
    auto& e = Get().enemies;
    if (auto it = e.find(type); it != e.end())
        --it->second;
    else
        e[type] = 0;
    OnCountChanged.Raise(type);
}

int EnemyCount::Count(EnemyType type) {
    auto it = Get().enemies.find(type);
    return it == Get().enemies.end() ? 0 : it->second;
}

int EnemyCount::Total() {
    int sum = 0;
    for (auto& [t, n] : Get().enemies) sum += n;
    return sum;
}

}  // namespace dusk::battle
