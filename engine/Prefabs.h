#pragma once
// Prefabs: named builders that make an object tree from code and data. Instantiating builds the
// tree, places it, and runs the creation and enable hooks of the new tree before returning.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace dusk::engine {

class Scene;
class SceneObject;

class Prefabs {
  public:
    using Builder = std::function<void(SceneObject& root)>;

    // Registering a name again replaces the builder.
    static void Register(std::string name, Builder builder);
    static bool Exists(std::string_view name);
    // Throws std::out_of_range for an unknown name. Without a parent the new root goes to the
    // active scene. Position and rotation are world values.
    static SceneObject& Instantiate(std::string_view name, SceneObject* parent = nullptr);
    static SceneObject& Instantiate(std::string_view name, Vec3 position, float rotation,
                                    SceneObject* parent = nullptr);
    // A new root of `scene` (scene builders use this for scenes not yet active).
    static SceneObject& Instantiate(std::string_view name, Scene& scene);
};

}  // namespace dusk::engine
