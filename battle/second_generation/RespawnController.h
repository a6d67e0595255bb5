#pragma once
// Opens the respawn popup when the necromancer dies, with the respawn numbers of its asset.
// Once the stage is won (currentStageComplete) no death opens it and no damage counts.
#include "battle/second_generation/RespawnConfig.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::battle {
class BattleNecromancerController;
}

namespace dusk::combat_v2 {

class RespawnConfigReference;
class RespawnViewV2;

class RespawnController : public engine::Behaviour {
  public:
    engine::Ref<RespawnViewV2> viewV2;
    const RespawnConfigReference* configReference = nullptr;
    engine::Ref<battle::BattleNecromancerController> _battleNecromancerController;
    bool currentStageComplete = false;

    static RespawnController* Instance() { return instance_.get(); }
    // The asset's value; the record's defaults without an asset.
    RespawnConfig Config() const;

    void OnCreate() override;
    void OnDestroy() override;

  private:
    void NecromancerDied(battle::BattleNecromancerController* necromancer);
    static inline engine::Ref<RespawnController> instance_;
};

}  // namespace dusk::combat_v2
