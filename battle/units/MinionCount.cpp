/*
 * Keeps two tallies per type, live minions and those exempt from counting, and Count gives the
 * difference. After three Add calls and one Subtract, Count is 2.
 */
#include "battle/units/MinionCount.h"

#include <algorithm>
#include <map>

#include "engine/Reset.h"

namespace dusk::battle {

namespace {
struct Counts {
    std::map<GeneratorType, int> dontCount, minions;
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
    // A death uses up the exempt share first: with 3 live and 1 exempt, Count is 2 before and
    // after. The floor keeps a death without an exemption from raising Count.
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

// Empties both tallies without raising OnCountChanged, so listeners have to be refreshed some
// other way.
void MinionCount::Clear() {
    Get().dontCount.clear();
    Get().minions.clear();
}

}  // namespace dusk::battle
