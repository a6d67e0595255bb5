#pragma once
// On the home screen, five seconds in: thanks and the update reward for the rewarded build,
// or the news of a newer build with a link to the store.
#include "engine/Behaviour.h"
#include "engine/Routine.h"

namespace dusk {

class PatchController : public engine::Behaviour {
  public:
    static constexpr double kDelaySeconds = 5;

    void ClaimReward();
    void PressedUpdate();
    void OnStart() override;

  private:
    engine::Routine<> Show();
};

}  // namespace dusk
