#pragma once
// The one-way conversion of the older progression into items. On its first frame it waits for
// the level, idle, character and inventory managers, then stages the items the old levels,
// generator tiers and gear tiers earn in three staging bags that are never saved; the
// conversion dialog hands them to the inventory and wipes the old progress. Nothing else keeps
// it from granting twice, so rules need a requirement of 2 or more (new players have level 1).
//
// The rules as an asset (Inventory/Conversion/Rules):
//   {"LevelConversions": [{"Requirement": 5, "Items": [{"ItemType": "Specific",
//      "Database": "Inventory/Databases/Fragments", "Index": 23, "Amount": 5}]}],
//    "TierConversions": [...], "EquipmentConversions": [{"Requirement": 2, "Items": [{"Rank":
//    3}]}]}
// An item is named by its database and its "Index" or "Item" name.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace dusk {

class BagObject;
class ItemObject;

class ConversionManager : public engine::Behaviour {
  public:
    struct ConversionDefinition {
        struct ItemDefinition {
            enum class Type : int32_t { Specific = 0, Unspecific = 1 };
            // Specific: a minion level grants that minion type's fragment.
            Type ItemType = Type::Specific;
            engine::Ref<dusk::ItemObject> ItemObject;
            int32_t Amount = 1;
            int32_t Rank = 1;
        };
        int32_t Requirement = 0;
        std::vector<ItemDefinition> Items;
    };

    engine::Ref<BagObject> FragmentsBag, MiscBag, EquipmentBag;
    std::vector<ConversionDefinition> LevelConversions;
    std::vector<ConversionDefinition> TierConversions;
    std::vector<ConversionDefinition> EquipmentConversions;

    // Fills the three rule lists from the asset's JSON; throws platform::FormatError for an
    // item its database does not hold.
    void ReadRules(std::string_view json);

    void OnStart() override;

  private:
    engine::Routine<> Convert();
    void StageLevels();
    void StageTiers();
    void StageEquipment();
};

}  // namespace dusk
