#pragma once
// Stand-in for the inventory info popup until it is built: it only takes the slot and bag it is
// opened with.
#include "inventory/BagSlotPopup.h"

namespace dusk {

class InventoryInfoPopupView : public BagSlotPopup {};

}  // namespace dusk
