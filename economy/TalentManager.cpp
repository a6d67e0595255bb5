#include "economy/TalentManager.h"

#include "engine/Reset.h"

namespace dusk {

std::vector<TalentStat>& TalentManager::Items() {
    static engine::ProcessValue<std::vector<TalentStat>> items;
    return *items;
}

std::vector<TalentStat> TalentManager::GetItems(RaceType race, GeneratorType minion) {
    std::vector<TalentStat> out;
    for (const TalentStat& s : Items())
        if ((s.Race == RaceType::All || s.Race == race) &&
            (s.Minion == GeneratorType::None || s.Minion == minion))
            out.push_back(s);
    return out;
}

double TalentManager::Stat(RaceType race, GeneratorType minion, StatType type) {
    double sum = 0;
    for (const TalentStat& s : GetItems(race, minion))
        if (s.Type == type) sum += s.Amount;
    return sum;
}

}  // namespace dusk
