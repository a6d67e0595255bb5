#pragma once
// Stand-in for the victory screen until it is built: showing it pauses the battle, shows the
// panel and offers the way back to the menu.
#include "battle/flow/BehaviourWithBattleContext.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk::battle {

class VictoryView : public BehaviourWithBattleContext {
  public:
    engine::Ref<engine::SceneObject> view;  // hidden until shown
    bool disabled = false;                  // set once the player chose the menu

    void OnCreate() override;
    void Show();
    void Menu();
};

}  // namespace dusk::battle
