#pragma once
// The stat bonuses of the necromancer's equipped items, for the races they apply to. Until the
// inventory's bags exist the list is filled by whoever equips (tests, the armory later); the
// sums are what unit models and status effects read.
#include <vector>

#include "core/ScriptableSingletonManager.h"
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
};

}  // namespace dusk::battle
