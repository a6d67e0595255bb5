#pragma once
// The chest tile: portrait, amount and rank pips.
#include "inventory/BagItemButton.h"
#include "inventory/ItemFaces.h"

namespace dusk {

class ChestButton : public BagItemButton, public ChestFace {
  public:
    virtual void UpdateData();

    void OnValidate() override { Fill(object()); }
    void OnEnable() override;
    void OnTick() override;
};

}  // namespace dusk
