#pragma once
// A requirement card of a quick-upgrade row: "2/3" of the reserved fodder of the row card's rank;
// a press lists that fodder in the fodder selection popup.
#include "inventory/MinionCardButton.h"

namespace dusk {

class BagObject;
class QuickUpgradePooledView;
class QuickUpgradePopupView;

class QuickUpgradeMinionCardButton : public MinionCardButton {
  public:
    engine::Ref<engine::ui::Label> Amount;
    bool IsReady = false;
    engine::Ref<QuickUpgradePooledView> row;   // found among the parents
    engine::Ref<QuickUpgradePopupView> popup;  // found among the parents

    void PressedButton() override;
    void OnValidate() override;
    void OnCreate() override;
    void OnTick() override;

  private:
    BagObject* FodderBag() const;
};

}  // namespace dusk
