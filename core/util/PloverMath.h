#pragma once
// The game's own math helpers: vector and collection conversions, safe-area scaling, an upside
// down copy of an image, a row mirror of a two-dimensional array, and named fractions (rounded
// as tuned, not exact).
#include <cstddef>
#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Raster.h"

namespace dusk {

class PloverMath {
  public:
    PloverMath() = delete;

    // Nothing in the game reads the named numbers yet.
    static constexpr int INT_ONE = 1;
    static constexpr int INT_TWO = 2;
    static constexpr int INT_THREE = 3;
    static constexpr int INT_FOUR = 4;
    static constexpr int INT_FIVE = 5;
    static constexpr float FLOAT_ONE_AND_A_HALF = 1.5f;
    static constexpr float FLOAT_ONE = 1.0f;
    static constexpr float FLOAT_FOURFIFTH = 0.8f;
    static constexpr float FLOAT_HALF = 0.5f;
    static constexpr float FLOAT_THIRD = 0.334f;
    static constexpr float FLOAT_TWOTHIRDS = 0.667f;
    static constexpr float FLOAT_FOURTH = 0.25f;
    static constexpr float FLOAT_FIFTH = 0.2f;
    static constexpr float FLOAT_TWOFIFTH = 0.4f;
    static constexpr float FLOAT_THREEFIFTH = 0.6f;
    static constexpr float FLOAT_SIXTH = 0.1667f;
    static constexpr float FLOAT_SEVENTH = 0.1429f;
    static constexpr float FLOAT_EIGHTH = 0.125f;
    static constexpr float FLOAT_NINTH = 0.111f;
    static constexpr float FLOAT_TENTH = 0.1f;
    static constexpr float FLOAT_HUNDRETH = 0.01f;

    static constexpr engine::Vec2 Vector3ToVector2(engine::Vec3 v) { return {v.x, v.y}; }
    static constexpr engine::Vec3 Vector2ToVector3(engine::Vec2 v) { return {v.x, v.y, 0}; }
    static constexpr engine::Vec3 Vector2ToVector3(engine::Vec2 v, float z) {
        return {v.x, v.y, z};
    }

    // Element by element, in order, into a new collection (z = 0 going from 2 to 3).
    static std::vector<engine::Vec2> ToVector2Array(std::span<const engine::Vec3> v);
    static std::vector<engine::Vec3> ToVector3Array(std::span<const engine::Vec2> v);
    static std::vector<engine::Vec2> ToVector2List(std::span<const engine::Vec3> v) {
        return ToVector2Array(v);
    }
    static std::vector<engine::Vec3> ToVector3List(std::span<const engine::Vec2> v) {
        return ToVector3Array(v);
    }

    // A vector in thousandths of the screen's safe area, in pixels of that area now.
    static engine::Vec2 ScaleRelativeToScreenSize(engine::Vec2 baseVector);

    // A new image of the same size, upside down: row j is the source's row height - 1 - j.
    static engine::Raster Flipped(const engine::Raster& texture);

    // A new xN x yN array whose [i][yN - 1 - j] is matrix[i][j]: every row reversed, the shape
    // unchanged (the name is historical; it does not transpose).
    template <class T>
    static std::vector<std::vector<T>> Transpose(const std::vector<std::vector<T>>& matrix,
                                                 size_t xN, size_t yN) {
        std::vector<std::vector<T>> out(xN, std::vector<T>(yN));
        for (size_t i = 0; i < xN; ++i)
            for (size_t j = 0; j < yN; ++j) out[i][yN - 1 - j] = matrix.at(i).at(j);
        return out;
    }
};

}  // namespace dusk
