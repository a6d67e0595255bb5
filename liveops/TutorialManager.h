#pragma once
// Stand-in for the tutorial manager until the tutorial is built: the routine that takes a new
// player into the tutorial battle.
#include "engine/Routine.h"

namespace dusk {

class TutorialManager {
  public:
    TutorialManager() = delete;

    // Enters the tutorial battle in the tutorial scene through a new scene transition. The
    // start-up chain runs it on its own object, which lives across scene loads.
    static engine::Routine<> EnterBattle();
};

}  // namespace dusk
