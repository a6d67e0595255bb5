#pragma once
// BattlePassTierLockView, BattlePassPremiumButton, BattlePassInfoButton: the pass screen's lock
// row, which tells when the next tier opens and offers to skip to it for Blood (refused at the
// last tier and without the Blood, the charge and the tier change one step), the button to the
// premium offer, hidden once the pass is bought, and the information button.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
}
namespace dusk::engine::ui {
class Label;
}

namespace dusk::battle_pass {

class BattlePassPopupView;

class BattlePassTierLockView : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Label> Unlock;

    // Skips one tier for `TierBloodCost` Blood when there is one to skip and the Blood covers
    // it; false, changing nothing, otherwise.
    static bool BuySkip();
    void PressedButton();
    void OnCreate() override;
    void OnTick() override;

  private:
    void Confirmed();
    engine::Ref<BattlePassPopupView> _battlePassPopup;
};

class BattlePassPremiumButton : public engine::Behaviour {
  public:
    void OnTick() override;
};

class BattlePassInfoButton : public engine::Behaviour {
  public:
    std::string TitleKey, TitleSheet = "Title";
    std::string MessageKey, MessageSheet = "TextArea";
    std::string ButtonKey, ButtonSheet = "Button";

    void PressedButton();
};

}  // namespace dusk::battle_pass
