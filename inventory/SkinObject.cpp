#include "inventory/SkinObject.h"

#include <nlohmann/json.hpp>

#include "inventory/Item.h"
#include "inventory/WardrobeManager.h"
#include "platform/FormatError.h"

namespace dusk {

std::shared_ptr<Item> SkinObject::CreateItem(int rank, int level) const {
    WardrobeManager::UnlockSkin(Skin.get(), true);
    return ItemObject::CreateItem(rank, level);
}

void SkinObject::ResolveReferences(const nlohmann::ordered_json& entry,
                                   const ItemDatabaseObject& /*database*/) {
    auto it = entry.find("Skin");
    if (it == entry.end() || it->is_null()) return;
    if (!it->is_string()) throw platform::FormatError("skin " + name + ": \"Skin\" is not a name");
    Skin = &engine::Resources::Load<WardrobeSkin>(it->get<std::string>());
}

}  // namespace dusk
