#pragma once
// The minion card cell of the recycling lists: the card face of the tiles, drawn once per entry.
#include "inventory/InventoryPooledView.h"
#include "inventory/ItemFaces.h"

namespace dusk {

class MinionCardPooledView : public InventoryPooledView, public MinionCardFace {
  public:
    void SetData(std::shared_ptr<ListEntry> data) override;
    void OnValidate() override { Fill(object()); }
};

}  // namespace dusk
