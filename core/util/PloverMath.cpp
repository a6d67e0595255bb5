/*
 * Out-of-line parts of the math helpers; each returns a new value and leaves its input untouched.
 */
#include "core/util/PloverMath.h"

#include <algorithm>

#include "engine/render/Screen.h"

namespace dusk {

std::vector<engine::Vec2> PloverMath::ToVector2Array(std::span<const engine::Vec3> v) {
    // Sized up front because transform writes through begin() and does not grow the vector.
    std::vector<engine::Vec2> out(v.size());
    std::ranges::transform(v, out.begin(), [](engine::Vec3 p) { return Vector3ToVector2(p); });
    return out;
}

std::vector<engine::Vec3> PloverMath::ToVector3Array(std::span<const engine::Vec2> v) {
    std::vector<engine::Vec3> out(v.size());
    std::ranges::transform(v, out.begin(), [](engine::Vec2 p) { return Vector2ToVector3(p); });
    return out;
}

engine::Vec2 PloverMath::ScaleRelativeToScreenSize(engine::Vec2 baseVector) {
    const engine::Rect safe = engine::Screen::safeArea();
    // With a safe area of 1080 x 1920, (500, 250) gives (540, 480).
    return {baseVector.x / 1000.0f * safe.width, baseVector.y / 1000.0f * safe.height};
}

engine::Raster PloverMath::Flipped(const engine::Raster& texture) {
    engine::Raster out{texture.width, texture.height, {}};
    if (texture.empty()) return out;
    out.pixels.reserve(texture.pixels.size());
    const auto row = static_cast<std::ptrdiff_t>(texture.width);
    // Copies whole rows from the last to the first: height 3 gives rows 2, 1, 0. The index is
    // signed so that j >= 0 can fail and end the loop.
    for (std::ptrdiff_t j = texture.height - 1; j >= 0; --j)
        out.pixels.insert(out.pixels.end(), texture.pixels.begin() + j * row,
                          texture.pixels.begin() + (j + 1) * row);
    return out;
}

}  // namespace dusk
