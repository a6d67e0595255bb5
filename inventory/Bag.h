#pragma once
// The content of one bag, as the inventory saves it: the capacity and the slots in order.
#include <cstdint>
#include <memory>
#include <vector>

#include "inventory/BagSlot.h"
#include "platform/Record.h"

namespace dusk {

struct Bag {
    // Enforced only by bags that fill their free slots with placeholders.
    int32_t Size = 64;
    // Slots are shared objects: a slot keeps its identity when the list is re-sorted.
    std::vector<std::shared_ptr<BagSlot>> Items;
};
DUSK_RECORD(Bag, "Quillmoss.Viri.Inventory.Bag", (), (Size, Items))

}  // namespace dusk
