#pragma once
// One row of the quick-upgrade dialog: the requirement cards of the card's next rank and the
// result card, whose toggle says whether the row takes part.
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "inventory/BagObject.h"
#include "inventory/ListRowView.h"
#include "inventory/QuickUpgradePooledData.h"

namespace dusk {

namespace engine {
class SceneObject;
}

class QuickUpgradePooledView : public ListRowView {
  public:
    std::string UpgradeMinionResultTemplate = "Inventory/QuickUpgradeMinionResultButton";
    std::string UpgradeMinionCardTemplate = "Inventory/QuickUpgradeMinionCardButton";
    engine::Ref<engine::SceneObject> Requirements;
    engine::Ref<engine::SceneObject> Result;

    QuickUpgradePooledData* Entry() const {
        return dynamic_cast<QuickUpgradePooledData*>(Data.get());
    }
    void SetData(std::shared_ptr<ListEntry> data) override;
    void OnDestroy() override;

  private:
    std::unique_ptr<BagObject> requirementBag;
};

}  // namespace dusk
