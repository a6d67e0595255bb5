#pragma once
// The way into the tutorial battle, which a new player is sent to before any other scene. The
// tutorial registers the one entry when the program starts.
#include "engine/Routine.h"

namespace dusk {

class ITutorialBattle {
  public:
    virtual ~ITutorialBattle() = default;
    // Prepares the tutorial's team and enters its battle.
    virtual engine::Routine<> EnterBattle() = 0;

    // The registered entry; null when none is.
    static ITutorialBattle* Registered();
    static void Register(ITutorialBattle* entry);
};

}  // namespace dusk
