#pragma once
// A card tile of the fodder popup: marked while chosen; a press takes it out of the fodder bag,
// or adds it while the popup's requirement card is not full.
#include "inventory/MinionCardButton.h"

namespace dusk {

class BagObject;
class MinionFodderPopupView;

class FodderMinionCardButton : public MinionCardButton {
  public:
    engine::Ref<BagObject> FodderBag;
    engine::Ref<engine::SceneObject> Selected;
    engine::Ref<MinionFodderPopupView> popup;  // found among the parents

    void PressedButton() override;
    void OnValidate() override;
    void OnCreate() override;
    void OnTick() override;
};

}  // namespace dusk
