#pragma once
// Endless mode's popup in the main menu: the record wave, the power of the endless team, the
// play button and the four reward slots. The reward of the last run waits in the reward pop-up
// and joins the list when it lands. The main screen's GUI manager reopens it on request when it
// starts (IGUIPage); opening it settles the request.
#include <string>

#include "engine/Ref.h"
#include "platform/prefabs/PrefabRef.h"
#include "ui/IGUIPage.h"
#include "ui/Popup.h"

namespace dusk::engine {
class SceneObject;
}
namespace dusk::engine::ui {
class Label;
}
namespace dusk::battle {
class IBattleContext;
}

namespace dusk {

class EndlessChestPopupView;
class EndlessRewardPopup;

class EndlessPopupView : public Popup, public IGUIPage {
  public:
    static constexpr int kSlots = 4;

    engine::Ref<engine::ui::Label> Record, Team;
    engine::Ref<engine::SceneObject> Rewards;
    platform::PrefabRef SlotTemplate;  // a RewardView and an EndlessRewardView on its root
    engine::Ref<EndlessChestPopupView> ChestView;
    engine::Ref<dusk::EndlessRewardPopup> EndlessRewardPopup;
    battle::IBattleContext* ContextReference = nullptr;  // an asset; outlives the popup

    battle::IBattleContext* Context() const { return ContextReference; }

    void PressedPlay();
    void UpdateRewards();

    void OpenPage() override;
    // Asked for on entering an endless run (EndlessManager::RestoreView).
    bool ReopenOnStart() override;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTick() override;

  private:
    std::string _recordWaveString, _teamString;
    bool _rewardsShown = false;
};

}  // namespace dusk
