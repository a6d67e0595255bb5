#pragma once
// An equipment tile of the upgrade's fodder: a press puts its piece in or out of the fodder bag.
#include "engine/Ref.h"
#include "inventory/EquipmentButton.h"

namespace dusk {

class BagObject;

class FodderEquipmentButton : public EquipmentButton {
  public:
    engine::Ref<BagObject> FodderBag;
    engine::Ref<engine::SceneObject> Selected;

    // Puts one piece of `slot` into `fodder`, or takes it out when it is there: of a stack of
    // copies one is fodder, never the stack.
    static void Toggle(BagObject* fodder, const BagSlot& slot);

    void OnValidate() override;
    void OnTick() override;
    void PressedButton() override;
};

}  // namespace dusk
