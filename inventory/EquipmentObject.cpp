/*
 * Creates equipment items from a definition. A Random definition passes the request to one of its
 * drawn definitions; an ordinary one builds the base item, picks a picture for the rank's rarity,
 * then rolls the stats.
 */
#include "inventory/EquipmentObject.h"

#include <stdexcept>

#include <fmt/format.h>

#include "core/util/Extensions.h"
#include "engine/Random.h"
#include "inventory/Item.h"
#include "inventory/ItemDatabaseObject.h"

namespace dusk {

dusk::ItemRarity EquipmentObject::CurrentItemRarity(int rank) {
    return static_cast<dusk::ItemRarity>((rank - 1) / 5 + 1);
}

std::shared_ptr<Item> EquipmentObject::CreateItem(int rank, int level) const {
    if (EquipmentType == dusk::EquipmentType::Random)
        return Extensions::GetRandom(RandomObjects)->CreateItem(rank, level);
    auto item = ItemObject::CreateItem(rank, level);
    if (!EquipmentSprites.empty()) {
        const int rarity = static_cast<int>(CurrentItemRarity(rank));
        // The item stores the position of the entry, not its rarity. Rank 7 gives rarity (7 - 1) /
        // 5 + 1 = 2; with entries for rarities 1 and 2 the stored position is 1.
        size_t entry = 0;
        while (entry < EquipmentSprites.size() && EquipmentSprites[entry].Rarity != rarity) ++entry;
        if (entry == EquipmentSprites.size())
            throw std::runtime_error(
                fmt::format("equipment {}: no pictures for rarity {}", name, rarity));
        const auto& sprites = EquipmentSprites[entry].Sprites;
        // An entry with an empty picture list leaves SpriteIndex as the base item had it.
        if (!sprites.empty())
            item->SpriteIndex = {static_cast<int32_t>(entry),
                                 engine::Random::Range(0, static_cast<int>(sprites.size()))};
    }
    item->RollStats(EquipmentType);
    return item;
}

void EquipmentObject::ResolveReferences(const nlohmann::ordered_json& entry,
                                        const ItemDatabaseObject& database) {
    // RandomObjects is not among the recorded fields, so it is filled here from names looked up in
    // the database.
    RandomObjects = database.NamedEntriesOf<EquipmentObject>(entry, "RandomObjects");
}

}  // namespace dusk
