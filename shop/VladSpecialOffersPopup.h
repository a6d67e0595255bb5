#pragma once
// Vlad's special-offers popup: it hides itself whenever the starter pack is not on offer (or the
// offers are not ready yet), so it closes the frame after the pack is bought or expires.
#include "ui/Popup.h"

namespace dusk {

class VladSpecialOffersPopup : public Popup {
  public:
    // The registered popup, else the first one in the scene (inactive ones too), else null.
    static VladSpecialOffersPopup* Instance();

    void OnCreate() override;
    void OnTick() override;
};

}  // namespace dusk
