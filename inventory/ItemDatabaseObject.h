#pragma once
// The definitions of one item family in index order, and the fallback definition given for an
// index it does not hold (placeholders, index -1, get it too).
//
// As an asset the database holds its definitions inline:
//   {"Kind": "MinionCard",
//    "Items": [{"name": "Zombie Card", "ID": "...", "GeneratorType": "Zombie", ...}, null, ...],
//    "Fallback": "Generic Card"}
// "Kind" (an ItemType name, per entry or for the whole database) picks the definition class;
// a null entry leaves its index empty. "Fallback" names an entry, or is a definition of its
// own. Lists of other definitions ("RandomObjects") name entries of the same database.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Ref.h"
#include "engine/Resources.h"
#include "inventory/ItemObject.h"
#include "platform/FormatError.h"

namespace dusk {

class ItemDatabaseObject : public engine::ConfigAsset {
  public:
    std::vector<std::shared_ptr<ItemObject>> Items;
    std::shared_ptr<ItemObject> Fallback;

    // The definition at `index`, or Fallback (which may be null) when there is none.
    ItemObject* GetItem(int index) const;
    // The definition of that name among Items, or null.
    ItemObject* Find(std::string_view name) const;
    // The definitions named by the list `key` of a database entry (none when it has no such
    // list); throws platform::FormatError for a name that is not an entry.
    std::vector<ItemObject*> NamedEntries(const nlohmann::ordered_json& entry,
                                          std::string_view key) const;
    // The same as handles of the kind K; a named entry of another kind is a FormatError.
    template <class K>
    std::vector<engine::Ref<K>> NamedEntriesOf(const nlohmann::ordered_json& entry,
                                               std::string_view key) const {
        std::vector<engine::Ref<K>> out;
        for (ItemObject* named : NamedEntries(entry, key)) {
            auto* kind = dynamic_cast<K*>(named);
            if (!kind)
                throw platform::FormatError("item database: " + named->name + " in \"" +
                                            std::string(key) + "\" is of another kind");
            out.emplace_back(kind);
        }
        return out;
    }

    // Gives every definition its position as Index; runs after the database is loaded.
    void OnAfterDeserialize();

    void Bind(std::string_view json) override;
};

}  // namespace dusk
