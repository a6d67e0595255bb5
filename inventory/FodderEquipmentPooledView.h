#pragma once
// An equipment cell of the upgrade's fodder list: a press puts its piece in or out of the
// fodder bag.
#include "engine/Ref.h"
#include "inventory/EquipmentPooledView.h"

namespace dusk {

class BagObject;

class FodderEquipmentPooledView : public EquipmentPooledView {
  public:
    engine::Ref<BagObject> FodderBag;
    engine::Ref<engine::SceneObject> Selected;

    void OnValidate() override;
    void OnTick() override;
    void PressedButton() override;
};

}  // namespace dusk
