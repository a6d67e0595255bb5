#pragma once
// Stand-in for a quick-upgrade row until the quick upgrade is built: its entry and the area
// holding its requirement cards.
#include "engine/Ref.h"
#include "inventory/ListRowView.h"
#include "inventory/QuickUpgradePooledData.h"

namespace dusk {

namespace engine {
class SceneObject;
}

class QuickUpgradePooledView : public ListRowView {
  public:
    engine::Ref<engine::SceneObject> Requirements;

    QuickUpgradePooledData* Entry() const {
        return dynamic_cast<QuickUpgradePooledData*>(Data.get());
    }
};

}  // namespace dusk
