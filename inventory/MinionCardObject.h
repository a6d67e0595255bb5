#pragma once
// The definition of a minion card: one per minion type, plus the generic card of type None.
#include "core/types/GeneratorType.h"
#include "inventory/ItemObject.h"

namespace dusk {

class MinionCardObject : public ItemObject {
  public:
    dusk::GeneratorType GeneratorType = dusk::GeneratorType::None;

    void OnEnable() override { ItemType = dusk::ItemType::MinionCard; }
    void BindEntry(const nlohmann::ordered_json& entry) override { BindEntryAs(entry, *this); }
};
DUSK_RECORD(MinionCardObject, "MinionCardObject", (ItemObject), (GeneratorType))

}  // namespace dusk
