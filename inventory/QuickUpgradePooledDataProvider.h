#pragma once
// The quick-upgrade dialog's list: one enabled entry per found card that ranks up to Rank,
// rebuilt on the first frame after it is shown. Hiding it resets Rank to 0 (lists nothing).
#include "engine/Ref.h"
#include "inventory/ListDataProvider.h"

namespace dusk {

class RecyclingScrollList;

class QuickUpgradePooledDataProvider : public ListDataProvider {
  public:
    engine::Ref<RecyclingScrollList> ScrollList;
    int Rank = 0;

    const Entries& Data() const { return _data; }
    Entries GetData() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnTick() override;

  private:
    Entries _data;
    bool _isDataDirty = false;
};

}  // namespace dusk
