#pragma once
// The wardrobe screen: one WardrobeSkinView tile per skin. Instance is the popup registered when
// it was created, else the first one among all scene objects, inactive ones included.
#include "engine/Ref.h"
#include "ui/Popup.h"

namespace dusk {

class WardrobePopup : public Popup {
  public:
    static WardrobePopup* Instance();

    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace dusk
