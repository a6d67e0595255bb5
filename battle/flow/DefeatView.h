#pragma once
// Stand-in for the defeat screen until it is built: when the battle is lost it pauses the
// battle, shows the panel and offers the way back to the menu.
#include "battle/flow/BehaviourWithBattleContext.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk::battle {

class IBattleContext;

class DefeatView : public BehaviourWithBattleContext {
  public:
    engine::Ref<engine::SceneObject> view;  // hidden until the battle is lost
    bool disabled = false;                  // set once the player chose the menu

    void NecromancerDied(IBattleContext* context);
    void Menu();

    void OnCreate() override;
    void OnDestroy() override;

  private:
    ICampaignBattleContext* subscribed_ = nullptr;
};

}  // namespace dusk::battle
