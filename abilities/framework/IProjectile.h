#pragma once
// A projectile as a ranged auto attack launches it: where it flies, the hit it carries and how
// far it reaches.
#include <optional>

#include "engine/Math.h"

namespace dusk::battle {

class TakeDamageInfo;

class IProjectile {
  public:
    virtual ~IProjectile() = default;
    // With a point it flies there; without one it picks its own target.
    virtual void Setup(std::optional<engine::Vec3> target, const TakeDamageInfo& info,
                       float range) = 0;
};

}  // namespace dusk::battle
