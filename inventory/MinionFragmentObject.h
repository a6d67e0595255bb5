#pragma once
// The definition of minion fragments: of one minion type, or of a race when the type is None.
#include "core/types/GeneratorType.h"
#include "core/types/RaceType.h"
#include "inventory/Guid.h"
#include "inventory/ItemObject.h"

namespace dusk {

class MinionFragmentObject : public ItemObject {
  public:
    dusk::GeneratorType GeneratorType = dusk::GeneratorType::None;
    dusk::RaceType RaceType = dusk::RaceType::All;

    // Only a definition without an identity gets one, and its family with it.
    void OnEnable() override {
        if (!ID.empty()) return;
        ItemType = dusk::ItemType::MinionFragment;
        ID = NewGuid();
    }
    void BindEntry(const nlohmann::ordered_json& entry) override { BindEntryAs(entry, *this); }
};
DUSK_RECORD(MinionFragmentObject, "MinionFragmentObject", (ItemObject), (GeneratorType, RaceType))

}  // namespace dusk
