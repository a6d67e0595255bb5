#pragma once
// A quick-upgrade row outside a pooled list: the requirement cards and result card of one card.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "inventory/BagObject.h"
#include "inventory/Item.h"

namespace dusk {

namespace engine {
class SceneObject;
}

class QuickUpgradeView : public engine::Behaviour {
  public:
    std::string UpgradeMinionResultTemplate = "Inventory/QuickUpgradeMinionResultButton";
    std::string UpgradeMinionCardTemplate = "Inventory/QuickUpgradeMinionCardButton";
    engine::Ref<engine::SceneObject> Requirements;
    engine::Ref<engine::SceneObject> Result;

    std::shared_ptr<dusk::Item> Item() const { return item; }
    void SetData(std::shared_ptr<dusk::Item> card);
    void OnDisable() override;

  private:
    std::shared_ptr<dusk::Item> item;
    std::unique_ptr<BagObject> requirementBag;
};

}  // namespace dusk
