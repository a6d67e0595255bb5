#pragma once
// The definition of a piece of the necromancer's equipment, or (EquipmentType Random) a
// lottery over other equipment definitions. Its rarity follows the rank of each piece.
#include <cstdint>
#include <string>
#include <vector>

#include "core/types/EquipmentType.h"
#include "engine/Ref.h"
#include "inventory/EquipmentSprite.h"
#include "inventory/ItemObject.h"

namespace dusk {

class EquipmentObject : public ItemObject {
  public:
    dusk::EquipmentType EquipmentType = dusk::EquipmentType::Head;
    // A Random definition draws one of these (named in the database entry).
    std::vector<engine::Ref<EquipmentObject>> RandomObjects;
    // Empty: no picture is chosen.
    std::vector<EquipmentSprite> EquipmentSprites;

    // (rank - 1) / 5 + 1, truncating: ranks 1-5 give 1 (Uncommon) up to 21-25 giving 5, one
    // past Legendary; rank 0 gives 1.
    static dusk::ItemRarity CurrentItemRarity(int rank);

    // Draws for Random; otherwise picks a picture of the rank's rarity number and rolls the
    // stats. Throws std::runtime_error when EquipmentSprites has no entry for that number.
    std::shared_ptr<Item> CreateItem(int rank, int level) const override;

    void OnEnable() override { ItemType = dusk::ItemType::Equipment; }
    void BindEntry(const nlohmann::ordered_json& entry) override { BindEntryAs(entry, *this); }
    void ResolveReferences(const nlohmann::ordered_json& entry,
                           const ItemDatabaseObject& database) override;
};
DUSK_RECORD(EquipmentObject, "EquipmentObject", (ItemObject), (EquipmentType, EquipmentSprites))

}  // namespace dusk
