#pragma once
// What the item popups share: the slot and bag they are opened with, set by the caller before
// the popup is shown.
#include <memory>

#include "engine/Ref.h"
#include "inventory/BagObject.h"
#include "inventory/BagSlot.h"
#include "ui/Popup.h"

namespace dusk {

class BagSlotPopup : public Popup {
  public:
    std::shared_ptr<BagSlot> Slot;
    engine::Ref<BagObject> Bag;

    void SetData(std::shared_ptr<BagSlot> slot, BagObject* bag) {
        Slot = std::move(slot);
        Bag = bag;
    }
};

}  // namespace dusk
