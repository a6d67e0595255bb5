/*
 * Builds items from a misc definition, handing the work to a randomly drawn definition when it is
 * a lottery.
 */
#include "inventory/MiscObject.h"

#include "core/util/Extensions.h"
#include "inventory/Item.h"
#include "inventory/ItemDatabaseObject.h"

namespace dusk {

std::shared_ptr<Item> MiscObject::CreateItem(int rank, int level) const {
    // A drawn definition that is itself Random draws again, with rank and level passed on.
    if (Random) return Extensions::GetRandom(RandomObjects)->CreateItem(rank, level);
    return ItemObject::CreateItem(rank, level);
}

void MiscObject::ResolveReferences(const nlohmann::ordered_json& entry,
                                   const ItemDatabaseObject& database) {
    RandomObjects = database.NamedEntriesOf<MiscObject>(entry, "RandomObjects");
}

}  // namespace dusk
