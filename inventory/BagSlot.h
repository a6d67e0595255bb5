#pragma once
// One slot of a bag: an item and how many of it. Two items are the same inside a bag when ID,
// Index, Rank and Level agree (CompareItem); they then share one slot.
#include <cstdint>
#include <memory>
#include <string>

#include "inventory/Item.h"
#include "platform/Record.h"

namespace dusk {

class BagSlot {
  public:
    // The ID of the item when the slot was made.
    std::string ID;
    // Shared with the slots of child bags that hold the same item.
    std::shared_ptr<dusk::Item> Item;
    // May be zero or negative (item-held currencies).
    int32_t Amount = 0;

    BagSlot() = default;
    BagSlot(std::string id, std::shared_ptr<dusk::Item> item, int amount)
        : ID(std::move(id)), Item(std::move(item)), Amount(amount) {}

    void AddAmount(int value) { Amount += value; }
    // The slot's item has the identity of `item` (the numbers first: they differ cheaply).
    bool CompareItem(const dusk::Item& item) const {
        return Item && Item->Index == item.Index && Item->Rank == item.Rank &&
               Item->Level == item.Level && Item->ID == item.ID;
    }
    bool CompareSlot(const BagSlot& slot) const {
        return ID == slot.ID && slot.Item && CompareItem(*slot.Item) && Amount == slot.Amount;
    }
    // A placeholder keeps a free place in a fixed-size bag; its item has no definition.
    bool IsPlaceholder() const { return Item && Item->Index < 0; }
};
DUSK_RECORD(BagSlot, "Quillmoss.Viri.Inventory.BagSlot", (), (ID, Item, Amount))

}  // namespace dusk
