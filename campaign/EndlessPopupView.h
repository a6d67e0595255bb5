#pragma once
// Stand-in for endless mode's popup until the mode is built: opening it settles the request to
// reopen it.
#include "ui/Popup.h"

namespace dusk {

class EndlessPopupView : public Popup {
  public:
    void OnEnable() override;
};

}  // namespace dusk
