/*
 * Eases the camera object's height after the minions in each late tick. FollowedHeight picks the
 * height, and OnLateTick smooths toward it, less nine tenths of the offset, while x and z keep
 * their values.
 */
#include "battle/second_generation/FollowMinion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/units/TargetLookup.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/Curves.h"

namespace dusk::combat_v2 {

bool FollowMinion::FollowedHeight(float& height) const {
    const auto& minions = battle::misc::TargetLookup::Minions();
    // Checked before the set target, so with no minions registered the camera rests even when a
    // target is set.
    if (minions.empty()) return false;
    if (const engine::SceneObject* t = _target.get()) {
        height = t->transform().position().y;
        return true;
    }
    float low = std::numeric_limits<float>::infinity(), high = -low, sum = 0;
    int count = 0;
    for (const auto& [id, entry] : minions) {
        battle::ITargetable* minion = entry.target.get();
        // Entries whose target is gone are left out of the count as well, so the mean covers live
        // minions only and the zero check below also guards its division.
        if (!minion) continue;
        const float y = minion->Position().y;
        low = std::min(low, y);
        high = std::max(high, y);
        sum += y;
        ++count;
    }
    if (count == 0) return false;
    // For heights 2, 4 and 9, MIN gives 2, MAX gives 9 and AVG gives 15 / 3 = 5.
    switch (followType) {
        case FollowType::MIN:
            height = low;
            return true;
        case FollowType::MAX:
            height = high;
            return true;
        case FollowType::AVG:
            height = sum / static_cast<float>(count);
            return true;
    }
    throw std::out_of_range("followType");
}

void FollowMinion::OnLateTick() {
    float t = 0;
    if (!FollowedHeight(t)) return;
    const engine::Vec3 at = transform().position();
    // With offset 5 and the camera at y 10 the threshold is 14.5: a followed height of 14 changes
    // nothing, while 16 makes 11.5 the goal.
    if (t < at.y + 0.9f * offset) return;  // the camera never moves down
    transform().SetPosition(engine::SmoothDamp(at, {at.x, t - 0.9f * offset, at.z}, _velocity,
                                               smoothTime, std::numeric_limits<float>::infinity(),
                                               engine::Time::delta()));
}

}  // namespace dusk::combat_v2
