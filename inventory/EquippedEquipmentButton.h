#pragma once
// One of the necromancer's four worn slots: shows the piece worn in it (none when bare); a press
// opens that piece in the equipment view.
#include "core/types/EquipmentType.h"
#include "engine/Ref.h"
#include "inventory/EquipmentButton.h"

namespace dusk {

class ArmoryView;
class BagObject;

class EquippedEquipmentButton : public EquipmentButton {
  public:
    dusk::EquipmentType EquipmentType = dusk::EquipmentType::Head;
    engine::Ref<BagObject> Bag;          // the equipped bag; the inventory's when unset
    engine::Ref<ArmoryView> armoryView;  // among the parents when unset

    void OnCreate() override;
    void OnTick() override;
    void PressedButton() override;
};

}  // namespace dusk
