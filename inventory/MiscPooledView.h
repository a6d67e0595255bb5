#pragma once
// The misc item cell: the misc face, with hours only for consumables.
#include "inventory/InventoryPooledView.h"
#include "inventory/ItemFaces.h"

namespace dusk {

class MiscPooledView : public InventoryPooledView, public MiscFace {
  public:
    void SetData(std::shared_ptr<ListEntry> data) override;
    void OnValidate() override { Fill(object()); }
};

}  // namespace dusk
