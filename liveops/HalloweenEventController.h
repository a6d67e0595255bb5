#pragma once
// Stand-in for the Halloween event until the seasonal events are built: the event's pumpkin total
// and the grant that adds to it.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk {

class HalloweenEventController : public engine::Behaviour {
  public:
    // With delay 0 or less at once, else that many seconds of game time later.
    static void AddPumpkins(double amount, float delay);
    static double Pumpkins();

    // The controller created last.
    static HalloweenEventController* Instance() { return instance.get(); }

    void OnCreate() override;

  private:
    static inline engine::Ref<HalloweenEventController> instance;
};

}  // namespace dusk
