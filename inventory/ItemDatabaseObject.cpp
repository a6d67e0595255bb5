#include "inventory/ItemDatabaseObject.h"

namespace dusk {

ItemObject* ItemDatabaseObject::GetItem(int index) const {
    if (index >= 0 && static_cast<size_t>(index) < Items.size() && Items[index])
        return Items[index].get();
    return Fallback.get();
}

}  // namespace dusk
