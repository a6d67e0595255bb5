#pragma once
// One reward choice of the limited-offer popup: its toggle picks or unpicks the reward, and
// its marker follows. A choice cannot be turned on once the size's picks are full.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
}
namespace dusk::engine::ui {
class Toggle;
}
namespace dusk::quest {
class RewardView;
}

namespace dusk {

class LimitedPurchasePopupView;

class LimitedPurchaseRewardView : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Toggle> Toggle;
    engine::Ref<engine::SceneObject> Selected;
    // The reward's place in the size's list, set by the popup.
    int Index = -1;

    void PressedToggle(bool isOn);
    void OnCreate() override;
    void OnStart() override;

  private:
    engine::Ref<LimitedPurchasePopupView> _purchaseView;
    engine::Ref<quest::RewardView> _rewardView;
};

}  // namespace dusk
