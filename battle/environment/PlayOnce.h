#pragma once
// A one-shot animation: each time its object is switched on it plays the clip once; the clip's
// end event switches the object off again, ready for the next time.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class Animator;
}

namespace dusk::battle {

class PlayOnce : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> animator;

    void OnAnimationFinished();
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace dusk::battle
