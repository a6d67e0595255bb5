#pragma once
// An equipment cell of a list: the tile's face drawn once per entry, its type as the plain name.
#include "inventory/InventoryPooledView.h"
#include "inventory/ItemFaces.h"

namespace dusk {

class EquipmentPooledView : public InventoryPooledView, public EquipmentFace {
  public:
    void SetData(std::shared_ptr<ListEntry> data) override;
    void OnValidate() override { Fill(object()); }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dusk
