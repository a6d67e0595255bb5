#pragma once
// On the inventory screen: a press opens the item's popup there.
#include "inventory/MiscButton.h"

namespace dusk {

class InventoryView;

class BagMiscButton : public MiscButton {
  public:
    engine::Ref<InventoryView> inventoryView;  // found among the parents

    void PressedButton() override;
    void OnCreate() override;
};

}  // namespace dusk
