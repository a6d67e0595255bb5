#pragma once
// The minion fragment cell: the fragment face, drawn once per entry; keeps the fragment drawn.
#include "inventory/InventoryPooledView.h"
#include "inventory/ItemFaces.h"

namespace dusk {

class MinionFragmentPooledView : public InventoryPooledView, public MinionFragmentFace {
  public:
    const MinionFragmentObject* ItemObject = nullptr;  // null when the index had none

    void SetData(std::shared_ptr<ListEntry> data) override;
    void OnValidate() override { Fill(object()); }
};

}  // namespace dusk
