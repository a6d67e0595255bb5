#pragma once
// The base of every item definition: what a kind of item is (identity, picture, family,
// rarity). Definitions live in an item database (ItemDatabaseObject), which gives each its
// Index, and stay loaded for the whole run. An Item points back to its definition by Index.
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/types/ItemRarity.h"
#include "core/types/ItemType.h"
#include "engine/Resources.h"
#include "platform/Record.h"

namespace dusk {

class Item;
class ItemDatabaseObject;

class ItemObject : public engine::ConfigAsset {
  public:
    // The definition's own name (the asset's name).
    std::string name;
    // The identity its items copy.
    std::string ID;
    // Position in its database, set when the database loads.
    int32_t Index = 0;
    // The picture's sprite name.
    std::string ItemSprite;
    dusk::ItemType ItemType = dusk::ItemType::Necromancer;
    dusk::ItemRarity ItemRarity = dusk::ItemRarity::Common;
    std::string displayname;
    // Localization term of the display name.
    std::string localizationString;

    // A new item of this definition at `rank` and `level`; kinds draw, roll or unlock first.
    virtual std::shared_ptr<Item> CreateItem(int rank, int level) const;

    // The display name: the translated term when set (and known), else displayname, else the
    // definition's name.
    std::string DisplayName() const { return GetDisplayName(); }
    std::string GetDisplayName() const;

    // Creation rules of the kinds (family and identity); a database runs it for every
    // definition it loads, code that makes a definition runs it once the fields are set.
    void OnEnable() override {}

    // Takes the fields of one database entry; kinds with references to other definitions or
    // assets resolve them in ResolveReferences, once every entry of the database exists.
    virtual void BindEntry(const nlohmann::ordered_json& entry) { BindEntryAs(entry, *this); }
    virtual void ResolveReferences(const nlohmann::ordered_json& /*entry*/,
                                   const ItemDatabaseObject& /*database*/) {}

  protected:
    // Binds the described fields of the kind `K` (defined for every kind in ItemObject.cpp).
    template <class K>
    static void BindEntryAs(const nlohmann::ordered_json& entry, K& kind);
};
DUSK_RECORD(ItemObject, "ItemObject", (),
            (name, ID, ItemSprite, ItemType, ItemRarity, displayname, localizationString))

}  // namespace dusk
