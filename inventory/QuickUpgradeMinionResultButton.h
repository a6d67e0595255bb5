#pragma once
// The result card of a quick-upgrade row: its toggle says whether the row takes part, and only
// a row whose requirement cards are all ready can take part.
#include <vector>

#include "inventory/MinionCardButton.h"

namespace dusk {

namespace engine::ui {
class Toggle;
}
class QuickUpgradeMinionCardButton;
class QuickUpgradePooledView;

class QuickUpgradeMinionResultButton : public MinionCardButton {
  public:
    engine::Ref<engine::ui::Toggle> Toggle;                   // on this object when unset
    engine::Ref<QuickUpgradePooledView> row;                  // found among the parents
    std::vector<QuickUpgradeMinionCardButton*> requirements;  // taken each frame from the row

    bool IsReady() const;
    void OnValueChanged(bool value);
    void PressedButton() override;
    void OnCreate() override;
    void OnTick() override;
};

}  // namespace dusk
