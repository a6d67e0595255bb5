#pragma once
// Stand-in for the necromancer's respawn controller until the respawn is built: the scene's
// instance and its flag that the stage is won, after which no damage counts.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::combat_v2 {

class RespawnController : public engine::Behaviour {
  public:
    bool currentStageComplete = false;

    static RespawnController* Instance() { return instance_.get(); }
    void OnCreate() override { instance_ = this; }

  private:
    static inline engine::Ref<RespawnController> instance_;
};

}  // namespace dusk::combat_v2
