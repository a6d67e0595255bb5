#include "abilities/framework/EquipmentModifiers.h"

namespace dusk::battle {

std::vector<ItemStat> EquipmentModifiers::GetItems(RaceType race) const {
    std::vector<ItemStat> out;
    for (const ItemStat& s : stats)
        if (s.Race == race || s.Race == RaceType::All) out.push_back(s);
    return out;
}

double EquipmentModifiers::Stat(RaceType race, StatType type) const {
    double sum = 0;
    for (const ItemStat& s : stats)
        if (s.Type == type && (s.Race == race || s.Race == RaceType::All)) sum += s.Amount;
    return sum;
}

double EquipmentModifiers::StatOf(RaceType race, StatType type) {
    const EquipmentModifiers* m = Instance();
    return m ? m->Stat(race, type) : 0.0;
}

}  // namespace dusk::battle
