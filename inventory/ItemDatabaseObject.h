#pragma once
// Stand-in for an item database until the inventory is built: its definitions in index order
// and the fallback definition given for an index it does not hold.
#include <memory>
#include <vector>

#include "engine/Resources.h"
#include "inventory/ItemObject.h"

namespace dusk {

class ItemDatabaseObject : public engine::ConfigAsset {
  public:
    std::vector<std::shared_ptr<ItemObject>> Items;
    std::shared_ptr<ItemObject> Fallback;

    // The definition at `index`, or Fallback (which may be null) when there is none.
    ItemObject* GetItem(int index) const;
};

}  // namespace dusk
