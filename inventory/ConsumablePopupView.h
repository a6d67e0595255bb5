#pragma once
// Stand-in for the consumable popup until it is built: it only takes the slot and bag it is opened
// with.
#include "inventory/BagSlotPopup.h"

namespace dusk {

class ConsumablePopupView : public BagSlotPopup {};

}  // namespace dusk
