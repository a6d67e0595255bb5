#pragma once
// The equipment tile: slot type, picture, rank pips in one row and the rank's rarity frame. Its
// pictures stay hidden from enabling until its first frame, so a reused tile never flashes its
// old piece.
#include "inventory/BagItemButton.h"
#include "inventory/ItemFaces.h"

namespace dusk {

class EquipmentButton : public BagItemButton, public EquipmentFace {
  public:
    // Redraws the face from the slot.
    virtual void UpdateData();

    void OnSlotUpdate() override;
    void OnValidate() override { Fill(object()); }
    void OnEnable() override;
    void OnDisable() override;
    void OnTick() override;
};

}  // namespace dusk
