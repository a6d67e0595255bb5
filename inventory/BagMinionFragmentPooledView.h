#pragma once
// On the inventory screen: a press opens the item's popup there.
#include "inventory/MinionFragmentPooledView.h"

namespace dusk {

class InventoryView;

class BagMinionFragmentPooledView : public MinionFragmentPooledView {
  public:
    engine::Ref<InventoryView> inventoryView;  // found among the parents

    void PressedButton() override;
    void OnCreate() override;
};

}  // namespace dusk
