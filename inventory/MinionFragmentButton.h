#pragma once
// The minion fragment tile: portrait, race mark, rank pips, rarity colours and the amount bar.
#include "inventory/BagItemButton.h"
#include "inventory/ItemFaces.h"

namespace dusk {

class MinionFragmentButton : public BagItemButton, public MinionFragmentFace {
  public:
    virtual void UpdateData();

    void OnValidate() override { Fill(object()); }
    void OnEnable() override;
    void OnTick() override;
};

}  // namespace dusk
