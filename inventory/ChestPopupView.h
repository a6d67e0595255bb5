#pragma once
// Stand-in for the chest popup until it is built: it only takes the slot, bag and offer it is
// opened with.
#include "inventory/BagSlotPopup.h"

namespace dusk {

class ChestObject;

class ChestPopupView : public BagSlotPopup {
  public:
    const void* ShopItem = nullptr;
    // The chest the open chest popup shows; null while none is open.
    static const ChestObject* ItemObject() {
        return nullptr;
    }  // the offer it was bought from; none from the inventory

    void SetData(std::shared_ptr<BagSlot> slot, BagObject* bag, const void* shopItem) {
        BagSlotPopup::SetData(std::move(slot), bag);
        ShopItem = shopItem;
    }
};

}  // namespace dusk
