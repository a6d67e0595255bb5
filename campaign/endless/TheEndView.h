#pragma once
// The endless battle's end-of-run screen: when the battle is lost it draws the chest for the
// wave reached, raises the record and freezes the battle until the player leaves. Once a run.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
}
namespace dusk::engine::ui {
class Label;
}
namespace dusk::battle {
class IBattleContext;
}
namespace dusk::quest {
class RewardView;
}

namespace dusk {

class EndlessWaveController;

class TheEndView : public engine::Behaviour {
  public:
    engine::Ref<dusk::EndlessWaveController> WaveController;
    engine::Ref<engine::ui::Label> Description;
    engine::Ref<quest::RewardView> Reward;
    engine::Ref<engine::SceneObject> View;

    bool shown() const { return _shown; }
    void PressedMenu();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

  private:
    void OnCombatLost(battle::IBattleContext* context);

    battle::IBattleContext* _context = nullptr;
    bool _shown = false;
};

}  // namespace dusk
