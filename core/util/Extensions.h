#pragma once
// Small helpers used all over the game: scene lookup by path, the template-mode test, a
// random element and a generic clamp.
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

#include "core/util/Alignment.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/fx/ShaderParams.h"

namespace dusk::engine {
class CircleCollider;
class Renderer;
class SceneObject;
}  // namespace dusk::engine
namespace dusk::engine::ui {
class Canvas;
}
namespace dusk::tutorial {
struct CanvasSettings;
}

namespace dusk {

class Extensions {
  public:
    Extensions() = delete;

    // The object reached from `parent` by a "/"-separated path of child names, or null. Each
    // segment takes the last direct child of that name; empty segments are kept, so a path
    // ending in "/" looks for a child with an empty name.
    static engine::SceneObject* FindObject(const engine::SceneObject& parent,
                                           std::string_view path);

    // Sizes a search or reach circle to a world radius: up to 50 the radius is divided by the
    // collider's world x scale and true is returned; above 50 (a radius given in scaled units
    // by mistake) it is multiplied, "Bad Radius! {0}, should be {1}" is logged and false
    // returned.
    static bool SetRadius(engine::CircleCollider& collider, float radius);

    // Sets one shader float on the renderer alone, keeping its other overrides: the renderer's
    // block is read into `propertyBlock` (made when empty), changed and written back.
    static void SetFloatProperty(engine::Renderer& renderer,
                                 std::optional<engine::MaterialPropertyBlock>& propertyBlock,
                                 std::string_view name, float value);

    // True when the object is being built outside any named scene (a template on its own).
    static bool TemplateModeIsActive(const engine::SceneObject& object);

    // A uniformly drawn element, by the engine's shared generator. Throws std::out_of_range
    // for an empty array.
    template <class T>
    static T& GetRandom(std::span<T> array) {
        if (array.empty()) throw std::out_of_range("GetRandom of an empty array");
        const int n = static_cast<int>(array.size());
        return array[static_cast<size_t>(engine::Random::Range(0, n))];
    }
    template <class C>
    static auto& GetRandom(C& array) {
        return GetRandom(std::span(array));
    }

    // The point of the four corners (bottom-left, top-left, top-right, bottom-right, as a
    // rectangle's world corners) at that alignment; an unknown alignment gives the first corner.
    static engine::Vec3 Position(Alignment alignment, const engine::Vec3 (&cornersArray)[4]);
    // The same over the screen's corners, in screen pixels.
    static engine::Vec3 ScreenPosition(Alignment alignment);
    // No canvas: false. Temporary settings: true, the canvas untouched. Otherwise applies the
    // sorting flag, layer and order, updates every canvas and returns false.
    static bool UpdateCanvas(engine::ui::Canvas* canvas, const tutorial::CanvasSettings& settings);

    // min when val < min, else max when val > max, else val: with min above max, a value below
    // min gives min.
    template <class T>
    static T Clamp(const T& val, const T& min, const T& max) {
        if (val < min) return min;
        if (max < val) return max;
        return val;
    }
};

}  // namespace dusk
