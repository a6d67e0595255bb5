#include "core/util/PloverMath.h"

#include <algorithm>

namespace dusk {

std::vector<engine::Vec2> PloverMath::ToVector2Array(std::span<const engine::Vec3> v) {
    std::vector<engine::Vec2> out(v.size());
    std::ranges::transform(v, out.begin(), [](engine::Vec3 p) { return Vector3ToVector2(p); });
    return out;
}

std::vector<engine::Vec3> PloverMath::ToVector3Array(std::span<const engine::Vec2> v) {
    std::vector<engine::Vec3> out(v.size());
    std::ranges::transform(v, out.begin(), [](engine::Vec2 p) { return Vector2ToVector3(p); });
    return out;
}

}  // namespace dusk
