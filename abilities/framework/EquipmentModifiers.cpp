#include "abilities/framework/EquipmentModifiers.h"

#include "inventory/BagObject.h"
#include "inventory/InventoryManager.h"
#include "inventory/Item.h"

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

void EquipmentModifiers::Refresh() {
    EquipmentModifiers* m = Instance();
    const BagObject* equipped = InventoryManager::EquippedBag();
    if (!m || !equipped) return;
    m->stats.clear();
    for (const auto& item : equipped->Items())
        m->stats.insert(m->stats.end(), item->Stats.begin(), item->Stats.end());
}

}  // namespace dusk::battle
