#pragma once
// The chest cell: the chest face, drawn once per entry.
#include "inventory/InventoryPooledView.h"
#include "inventory/ItemFaces.h"

namespace dusk {

class ChestPooledView : public InventoryPooledView, public ChestFace {
  public:
    void SetData(std::shared_ptr<ListEntry> data) override;
    void OnValidate() override { Fill(object()); }
};

}  // namespace dusk
