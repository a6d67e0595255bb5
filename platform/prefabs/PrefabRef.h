#pragma once
// A reference to a prefab by name, as component fields and configuration assets hold one.
// In JSON it reads {"prefab": "effects/HitSpark"}, in prefab files and records alike.
#include <string>

#include "engine/Math.h"
#include "platform/Record.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk::platform {

struct PrefabRef {
    std::string prefab;  // the registered name; empty: none

    explicit operator bool() const { return !prefab.empty(); }
    bool operator==(const PrefabRef&) const = default;

    // As engine::Prefabs::Instantiate; throws std::out_of_range for a name not registered.
    engine::SceneObject& Instantiate(engine::SceneObject* parent = nullptr) const;
    engine::SceneObject& Instantiate(engine::Vec3 position, float rotation,
                                     engine::SceneObject* parent = nullptr) const;
};
DUSK_VALUE_RECORD(PrefabRef, "Dusk.PrefabRef", (prefab))

}  // namespace dusk::platform
