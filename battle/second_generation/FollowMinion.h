#pragma once
// Moves the battle camera up after the minions: toward the lowest, the highest or the mean
// minion height (or a set target), with a critically damped smoothing, and never down.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk::combat_v2 {

enum class FollowType : int32_t { MIN = 0, MAX = 1, AVG = 2 };

class FollowMinion : public engine::Behaviour {
  public:
    FollowType followType = FollowType::MAX;
    float smoothTime = 0.3f;
    float offset = 0;
    engine::Ref<engine::SceneObject> _target;  // followed instead of the minions when set
    engine::Vec3 _velocity{};

    // The height the camera follows, or false while there is nothing to follow.
    bool FollowedHeight(float& height) const;

    // After every other late update, so the camera sees the minions where this frame left them.
    int ExecutionOrder() const override { return 1000; }
    void OnLateTick() override;
};

}  // namespace dusk::combat_v2
