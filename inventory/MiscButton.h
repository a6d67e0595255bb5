#pragma once
// The misc item tile: portrait, amount and, for items that last, their hours.
#include "inventory/BagItemButton.h"
#include "inventory/ItemFaces.h"

namespace dusk {

class MiscButton : public BagItemButton, public MiscFace {
  public:
    virtual void UpdateData();

    void OnValidate() override { Fill(object()); }
    void OnEnable() override;
    void OnTick() override;
};

}  // namespace dusk
