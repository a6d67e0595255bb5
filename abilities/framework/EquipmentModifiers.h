#pragma once
// The stat bonuses of the necromancer's equipped items, for the races they apply to; the sums
// are what unit models and status effects read. Refresh reloads them from the equipped bag.
#include <vector>

#include "core/save/ScriptableSingletonManager.h"
#include "inventory/ItemStat.h"

namespace dusk::battle {

class EquipmentModifiers : public ScriptableSingletonManager<EquipmentModifiers> {
  public:
    std::vector<ItemStat> stats;

    // The bonuses whose race is `race` or All, in list order.
    std::vector<ItemStat> GetItems(RaceType race) const;
    // The summed amount of those bonuses of stat `type`; 0 when there is none.
    double Stat(RaceType race, StatType type) const;

    // The instance's sum, or 0 when the game has no equipment asset.
    static double StatOf(RaceType race, StatType type);
    // Reloads the bonuses from the items in the equipped bag (after an equip, roll or upgrade).
    // Nothing without an instance or without that bag.
    static void Refresh();
};

}  // namespace dusk::battle
