/*
 * Keeps one tally of enemies per type for the whole process, and raises OnCountChanged only after
 * the number has changed, so a listener that calls Count or Total reads the new value.
 */
#include "battle/units/EnemyCount.h"

#include <map>

#include "engine/Reset.h"

namespace dusk::battle {

namespace {
std::map<EnemyType, int>& Enemies() {
    static engine::ProcessValue<std::map<EnemyType, int>> enemies;
    return *enemies;
}
}  // namespace

void EnemyCount::Add(EnemyType type) {
    ++Enemies()[type];
    OnCountChanged.Raise(type);
}

void EnemyCount::Remove(EnemyType type) {
    auto& e = Enemies();
    // A type without an entry is stored as 0, not -1.
    if (auto it = e.find(type); it != e.end())
        --it->second;
    else
        e[type] = 0;
    OnCountChanged.Raise(type);
}

int EnemyCount::Count(EnemyType type) {
    auto it = Enemies().find(type);
    return it == Enemies().end() ? 0 : it->second;
}

int EnemyCount::Total() {
    int sum = 0;
    for (auto& [t, n] : Enemies()) sum += n;
    return sum;
}

}  // namespace dusk::battle
