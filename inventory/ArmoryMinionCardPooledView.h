#pragma once
// A card cell of the armory's collection: a press opens the card's upgrade view with the list's
// bag.
#include "inventory/MinionCardPooledView.h"

namespace dusk {

class ArmoryView;
class InventoryPooledDataProvider;

class ArmoryMinionCardPooledView : public MinionCardPooledView {
  public:
    engine::Ref<ArmoryView> armoryView;                 // found among the parents
    engine::Ref<InventoryPooledDataProvider> provider;  // found among the parents

    void PressedButton() override;
    void OnCreate() override;
};

}  // namespace dusk
