#pragma once
// An equipment requirement tile: counts the fodder pieces of its rank and slot type and shows
// "count/amount".
#include "engine/Ref.h"
#include "inventory/EquipmentButton.h"

namespace dusk {

class BagObject;

class UpgradeEquipmentButton : public EquipmentButton {
  public:
    engine::Ref<BagObject> FodderBag;
    engine::Ref<engine::ui::Label> Amount;  // "Amount" by name when unset
    int count = 0;

    bool IsMaxed() const;

    void OnValidate() override;
    void OnTick() override;
};

}  // namespace dusk
