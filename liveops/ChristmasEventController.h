#pragma once
// Stand-in for the Christmas event until the seasonal events are built: the event's cookie total
// and the grant that adds to it.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk {

class ChristmasEventController : public engine::Behaviour {
  public:
    // With delay 0 or less at once, else that many seconds of game time later.
    static void AddCookies(double amount, float delay);
    static double Cookies();

    // The controller created last.
    static ChristmasEventController* Instance() { return instance.get(); }

    void OnCreate() override;

  private:
    static inline engine::Ref<ChristmasEventController> instance;
};

}  // namespace dusk
