#pragma once
// An equipment cell of the armory's list: a press opens its piece in the equipment view.
#include "engine/Ref.h"
#include "inventory/EquipmentPooledView.h"

namespace dusk {

class ArmoryView;

class ArmoryEquipmentPooledView : public EquipmentPooledView {
  public:
    engine::Ref<ArmoryView> armoryView;  // among the parents when unset

    void OnCreate() override;
    void PressedButton() override;
};

}  // namespace dusk
