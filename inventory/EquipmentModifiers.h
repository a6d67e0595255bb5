#pragma once
// The stat bonuses of the necromancer's equipped items, for the races they apply to; the sums
// are what unit models and status effects read. They are rebuilt from the equipped bag at
// every change the bag reports, and by Refresh.
#include <string_view>
#include <vector>

#include "core/save/ScriptableSingletonManager.h"
#include "engine/Ref.h"
#include "inventory/BagObject.h"
#include "inventory/ItemStat.h"

namespace dusk::battle {

class EquipmentModifiers : public ScriptableSingletonManager<EquipmentModifiers> {
  public:
    engine::Ref<BagObject> equipped;  // the asset's "equipped": the bag's asset name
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
    // Every item's bonuses of the bag's slots, slot by slot, nothing merged.
    void LoadBag();

    void Bind(std::string_view json) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnItemsChanged(BagObject& bag, const BagObject::ItemsEventArgs* args);
    engine::Ref<BagObject> attached_;
};

}  // namespace dusk::battle
