#pragma once
// The definition of a misc item: a consumable, a holder of item-held currencies (not
// Consumable, listing them in Currencies), or (Random) a lottery over other misc definitions.
#include <cstdint>
#include <vector>

#include "core/types/CurrencyType.h"
#include "engine/Ref.h"
#include "inventory/Guid.h"
#include "inventory/ItemObject.h"

namespace dusk {

class MiscObject : public ItemObject {
  public:
    bool Consumable = false;
    // How long a consumable lasts; nothing reads it yet.
    int32_t Hours = 0;
    bool Random = false;
    std::vector<CurrencyType> Currencies;
    // A Random definition draws one of these (named in the database entry).
    std::vector<engine::Ref<MiscObject>> RandomObjects;

    std::shared_ptr<Item> CreateItem(int rank, int level) const override;

    // A lottery keeps what it has; any other definition without an identity gets one.
    void OnEnable() override {
        if (Random || !ID.empty()) return;
        ItemType = dusk::ItemType::Misc;
        ID = NewGuid();
    }
    void BindEntry(const nlohmann::ordered_json& entry) override { BindEntryAs(entry, *this); }
    void ResolveReferences(const nlohmann::ordered_json& entry,
                           const ItemDatabaseObject& database) override;
};
DUSK_RECORD(MiscObject, "MiscObject", (ItemObject), (Consumable, Hours, Random, Currencies))

}  // namespace dusk
