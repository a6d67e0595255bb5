#pragma once
// Finds every Popup of the loaded scenes for the code below the interface.
#include <vector>

#include "core/rating/IPopupFinder.h"

namespace dusk {

class PopupFinder final : public IPopupFinder {
  public:
    std::vector<engine::SceneObject*> PopupObjects() override;

    // Registers the one finder; the popup's code does when the program starts.
    static void Install();
};

}  // namespace dusk
