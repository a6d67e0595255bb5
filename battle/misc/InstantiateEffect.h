#pragma once
// Spawns an effect where its object is, under the battle's particle container: the prefab's own
// position is an offset turned with the object.
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace dusk {

class InstantiateEffect : public engine::Behaviour {
  public:
    std::string effect;  // prefab name
    bool _uniformScale = true;
    float _scaleFactor = 1;

    void Instantiate();

    // The copy of `prefab` placed at `at`, or null while `at`'s scene is not loaded (torn down).
    static engine::SceneObject* SpawnAt(std::string_view prefab, const engine::SceneObject& at);
    // `scale` multiplied per axis by `at`'s world scale.
    static engine::Vec3 TimesWorldScale(engine::Vec3 scale, const engine::SceneObject& at);
};

}  // namespace dusk
