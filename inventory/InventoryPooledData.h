#pragma once
// A list entry for one bag slot: the bag's own slot object, shared, never a copy.
#include <memory>

#include "inventory/BagSlot.h"
#include "inventory/ListEntry.h"

namespace dusk {

struct InventoryPooledData : ListEntry {
    std::shared_ptr<BagSlot> Slot;

    InventoryPooledData() = default;
    explicit InventoryPooledData(std::shared_ptr<BagSlot> slot) : Slot(std::move(slot)) {}
};

}  // namespace dusk
