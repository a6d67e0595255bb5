#pragma once
// An equipment tile of the armory: a press opens its piece in the equipment view.
#include "engine/Ref.h"
#include "inventory/EquipmentButton.h"

namespace dusk {

class ArmoryView;

class ArmoryEquipmentButton : public EquipmentButton {
  public:
    engine::Ref<ArmoryView> armoryView;  // among the parents when unset

    void OnCreate() override;
    void PressedButton() override;
};

}  // namespace dusk
