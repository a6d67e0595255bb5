#pragma once
// The coffins listed beside the card list while it shows everything (all nine filter flags on):
// the misc bag's items that hold normal or faction coffins, in bag order.
#include "engine/Ref.h"
#include "inventory/BagListDataProvider.h"

namespace dusk {

class InventoryPooledDataProvider;

class InventorySummonPooledDataProvider : public BagListDataProvider {
  public:
    engine::Ref<BagObject> MiscBag;
    engine::Ref<InventoryPooledDataProvider> mainDataProvider;

    Entries GetData() override;

  protected:
    BagObject* WatchedBag() const override { return MiscBag.get(); }
};

}  // namespace dusk
