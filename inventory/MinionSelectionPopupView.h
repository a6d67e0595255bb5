#pragma once
// Stand-in for the minion selection popup until it is built: it only takes the slot and bag it is
// opened with.
#include "inventory/BagSlotPopup.h"

namespace dusk {

class MinionSelectionPopupView : public BagSlotPopup {};

}  // namespace dusk
