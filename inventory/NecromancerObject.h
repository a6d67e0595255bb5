/*
 * Defines an item that carries a generator type and sets its item type on enabling.
 */
#pragma once
// The definition of the necromancer himself.
#include "core/types/GeneratorType.h"
#include "inventory/ItemObject.h"

namespace dusk {

class NecromancerObject : public ItemObject {
  public:
    // The type is qualified because the member of the same name hides it inside the class.
    dusk::GeneratorType GeneratorType = dusk::GeneratorType::BattleNecromancer;

    void OnEnable() override { ItemType = dusk::ItemType::Necromancer; }
    void BindEntry(const nlohmann::ordered_json& entry) override { BindEntryAs(entry, *this); }
};
DUSK_RECORD(NecromancerObject, "NecromancerObject", (ItemObject), (GeneratorType))

}  // namespace dusk
