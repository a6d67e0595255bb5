#pragma once
// Keeps to the target on the chosen axes, after everything else has moved this frame.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace dusk {

class FollowAxes : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> Target;
    bool xAxis = true;
    bool yAxis = true;
    bool zAxis = true;

    void OnLateTick() override {
        if (!Target) return;
        const engine::Vec3 to = Target->transform().position();
        engine::Vec3 p = transform().position();
        if (xAxis) p.x = to.x;
        if (yAxis) p.y = to.y;
        if (zAxis) p.z = to.z;
        transform().SetPosition(p);
    }
};

}  // namespace dusk
