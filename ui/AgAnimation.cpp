#include "ui/AgAnimation.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace dusk {

void AgAnimation::Run() {
    engine::Log::Info("Running from AgAnimation");
    const engine::Vec3 one{1, 1, 1};
    if (engine::SceneObject* shadow = RightWinShadow.get()) {
        shadow->transform().SetLocalScale({});
        TweenScale(*shadow, 0, 1, one, {}, false, engine::Ease::NotSet, true);
    }
    if (engine::SceneObject* helmet = RightWinHelmet.get()) {
        helmet->transform().SetLocalScale({});
        helmet->transform().SetLocalPosition({});
        TweenScale(*helmet, 0, 0.25f, one, {}, false, engine::Ease::NotSet, true);
        TweenMoveLocal(*helmet, 0, 0.25f, {0, 40, 0}, {}, false, engine::Ease::NotSet, true);
    }
    if (engine::SceneObject* shadow = RightWinShadow.get())
        TweenScale(*shadow, 0, 1, one, {}, false, engine::Ease::NotSet, true);
}

}  // namespace dusk
