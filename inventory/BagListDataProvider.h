#pragma once
// The refresh cycle the inventory's list providers share: a change of the watched bag marks the
// list dirty, and a dirty list is rebuilt on the provider's next frame. The subscription outlives
// hiding (changes while hidden rebuild on the first frame shown) and ends with the component.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "inventory/BagObject.h"
#include "inventory/ListDataProvider.h"

namespace dusk {

class RecyclingScrollList;

class BagListDataProvider : public ListDataProvider {
  public:
    engine::Ref<RecyclingScrollList> ScrollList;
    bool _isDataDirty = false;

    void UpdateData() { UpdateData(true); }
    // Forced: rebuilds the list now; otherwise marks it for the next frame.
    void UpdateData(bool forced);
    // The bag this provider listens to now, or null.
    BagObject* Watched() const { return watched_.get(); }

    void OnEnable() override;
    void OnTick() override;
    void OnDestroy() override;

  protected:
    virtual BagObject* WatchedBag() const = 0;
    // Forgets what a forced update must build again.
    virtual void DropCache() {}
    // Listens to `bag` (null: to none) instead of the bag before, once.
    void Watch(BagObject* bag);

  private:
    void OnBagChanged(BagObject& bag, const BagObject::ItemsEventArgs* args);
    engine::Ref<BagObject> watched_;
};

}  // namespace dusk
