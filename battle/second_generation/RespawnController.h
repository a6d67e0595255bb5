#pragma once
// Stand-in for the necromancer's respawn controller until the respawn is built: the scene's
// instance, its flag that the stage is won (after which no damage counts), and a respawn that
// is declined at once, so the necromancer's death loses the battle.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::battle {
class BattleNecromancerController;
}

namespace dusk::combat_v2 {

class RespawnController : public engine::Behaviour {
  public:
    bool currentStageComplete = false;

    static RespawnController* Instance() { return instance_.get(); }
    void OnCreate() override;
    void OnDestroy() override;

  private:
    void NecromancerDied(battle::BattleNecromancerController* necromancer);
    static inline engine::Ref<RespawnController> instance_;
};

}  // namespace dusk::combat_v2
