#pragma once
// On the inventory screen: a press opens the item's popup there.
#include "inventory/ChestButton.h"

namespace dusk {

class InventoryView;

class BagChestButton : public ChestButton {
  public:
    engine::Ref<InventoryView> inventoryView;  // found among the parents

    void PressedButton() override;
    void OnCreate() override;
};

}  // namespace dusk
