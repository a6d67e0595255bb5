#pragma once
// Stand-in for the fodder selection popup until it is built: its object carries the list
// provider that requirement cards fill.
#include "ui/Popup.h"

namespace dusk {

class FodderSelectionPopupView : public Popup {};

}  // namespace dusk
