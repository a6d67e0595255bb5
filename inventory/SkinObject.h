#pragma once
// The definition of a skin item: making one unlocks its skin in the wardrobe.
#include "engine/Ref.h"
#include "inventory/ItemObject.h"
#include "inventory/WardrobeSkin.h"

namespace dusk {

class SkinObject : public ItemObject {
  public:
    // Named by its asset in the database entry ("Skin": "Wardrobe/...").
    engine::Ref<WardrobeSkin> Skin;

    std::shared_ptr<Item> CreateItem(int rank, int level) const override;

    void OnEnable() override { ItemType = dusk::ItemType::Skin; }
    void BindEntry(const nlohmann::ordered_json& entry) override { BindEntryAs(entry, *this); }
    void ResolveReferences(const nlohmann::ordered_json& entry,
                           const ItemDatabaseObject& database) override;
};
DUSK_RECORD(SkinObject, "SkinObject", (ItemObject), ())

}  // namespace dusk
