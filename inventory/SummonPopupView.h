#pragma once
// Stand-in for the fragment summon popup until it is built: it only takes the slot and bag it is
// opened with.
#include "inventory/BagSlotPopup.h"

namespace dusk {

class SummonPopupView : public BagSlotPopup {};

}  // namespace dusk
