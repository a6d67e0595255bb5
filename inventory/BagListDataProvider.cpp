#include "inventory/BagListDataProvider.h"

#include "inventory/RecyclingScrollList.h"

namespace dusk {

void BagListDataProvider::UpdateData(bool forced) {
    if (!forced) {
        _isDataDirty = true;
        return;
    }
    DropCache();
    if (RecyclingScrollList* list = ScrollList.get()) list->SetData(GetData());
}

void BagListDataProvider::Watch(BagObject* bag) {
    if (BagObject* old = watched_.get())
        old->OnItemsChanged.Remove(this, &BagListDataProvider::OnBagChanged);
    watched_ = bag;
    if (bag) bag->OnItemsChanged.Add(this, &BagListDataProvider::OnBagChanged);
}

void BagListDataProvider::OnBagChanged(BagObject& /*bag*/,
                                       const BagObject::ItemsEventArgs* /*args*/) {
    _isDataDirty = true;
}

void BagListDataProvider::OnEnable() { Watch(WatchedBag()); }

void BagListDataProvider::OnTick() {
    if (!_isDataDirty) return;
    _isDataDirty = false;
    UpdateData(true);
}

void BagListDataProvider::OnDestroy() { Watch(nullptr); }

}  // namespace dusk
