#pragma once
// A development test of the tweening base, in no screen of the game: a victory banner's shadow
// and helmet popping in. Only the shadow and the helmet are animated.
#include "engine/Ref.h"
#include "ui/TweeningBehaviour.h"

namespace dusk {

class AgAnimation : public TweeningBehaviour {
  public:
    engine::Ref<engine::SceneObject> RightWinShadow;
    engine::Ref<engine::SceneObject> RightWinSplinter1;
    engine::Ref<engine::SceneObject> RightWinSplinter2;
    engine::Ref<engine::SceneObject> RightWinBone;
    engine::Ref<engine::SceneObject> RightWinHelmet;
    engine::Ref<engine::SceneObject> RightWinSmoke1;
    engine::Ref<engine::SceneObject> RightWinSmoke2;
    engine::Ref<engine::SceneObject> RightWinSmoke3;
    engine::Ref<engine::SceneObject> RightWinSmoke4;

    // The shadow grows from nothing over 1 s; the helmet grows from nothing at the origin while
    // rising to (0, 40, 0) over 0.25 s; then a second 1 s growth of the shadow. Unscaled time.
    void Run();
};

}  // namespace dusk
