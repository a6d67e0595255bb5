#pragma once
// The minion card tile: portrait, race mark, level, rank pips and rarity colours. Its images stay
// hidden from enabling until its first frame, so a reused tile never flashes its old card.
#include "inventory/BagItemButton.h"
#include "inventory/ItemFaces.h"

namespace dusk {

class MinionCardButton : public BagItemButton, public MinionCardFace {
  public:
    // Redraws the face from the slot.
    virtual void UpdateData();

    void OnSlotUpdate() override;
    void OnValidate() override { Fill(object()); }
    void OnEnable() override;
    void OnTick() override;
};

}  // namespace dusk
