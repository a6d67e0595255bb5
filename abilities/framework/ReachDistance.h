#pragma once
// The gap between a target's collider and a reach circle, remembered for as long as neither
// shape can have changed. An auto attack asks it several times a frame for the same target
// (its facing, its cast, its controller's stand rule), and a unit in a fight stands still.
#include <bit>
#include <cstdint>
#include <typeinfo>

#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"

namespace dusk::battle {

class ReachDistance {
  public:
    // Physics::Distance(target, reach), to the last bit.
    float Of(const engine::Collider& target, const engine::CircleCollider& reach) {
        // A circle's shape is its transform's world values, its offset and its radius; the
        // world version changes with any change up either chain. Other shapes are not kept.
        if (typeid(target) != typeid(engine::CircleCollider))
            return engine::Physics::Distance(target, reach);
        const auto& circle = static_cast<const engine::CircleCollider&>(target);
        const Key key{&target,
                      target.transform().worldVersion(),
                      reach.transform().worldVersion(),
                      Bits(circle.offset.x),
                      Bits(circle.offset.y),
                      Bits(circle.radius),
                      &reach,
                      Bits(reach.offset.x),
                      Bits(reach.offset.y),
                      Bits(reach.radius)};
        if (!(kept_ && key == key_)) {
            key_ = key;
            value_ = engine::Physics::Distance(target, reach);
            kept_ = true;
        }
        return value_;
    }

  private:
    static uint32_t Bits(float v) { return std::bit_cast<uint32_t>(v); }
    // Versions are unique per composition in the process, so a collider made later at a
    // freed address never matches an old key.
    struct Key {
        const engine::Collider* target;
        uint64_t targetVersion, reachVersion;
        uint32_t targetOffsetX, targetOffsetY, targetRadius;
        const engine::CircleCollider* reach;
        uint32_t reachOffsetX, reachOffsetY, reachRadius;
        bool operator==(const Key&) const = default;
    };
    Key key_{};
    float value_ = 0;
    bool kept_ = false;
};

}  // namespace dusk::battle
