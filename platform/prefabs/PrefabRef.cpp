#include "platform/prefabs/PrefabRef.h"

#include "engine/Prefabs.h"

namespace dusk::platform {

engine::SceneObject& PrefabRef::Instantiate(engine::SceneObject* parent) const {
    return engine::Prefabs::Instantiate(prefab, parent);
}

engine::SceneObject& PrefabRef::Instantiate(engine::Vec3 position, float rotation,
                                            engine::SceneObject* parent) const {
    return engine::Prefabs::Instantiate(prefab, position, rotation, parent);
}

}  // namespace dusk::platform
