#include "platform/prefabs/EngineComponents.h"

#include "platform/prefabs/PrefabFiles.h"

namespace dusk::platform {

void RegisterEngineComponentTypes() {
    using namespace engine;
    RegisterComponentType<CircleCollider>("CircleCollider");
    RegisterComponentType<BoxCollider>("BoxCollider");
    RegisterComponentType<Rigidbody>("Rigidbody");
    RegisterComponentType<Animator>("Animator");
    RegisterComponentType<SpriteRenderer>("SpriteRenderer");
    RegisterComponentType<ParticleSystem>("ParticleSystem");
    RegisterComponentType<LineRenderer>("LineRenderer");
    RegisterComponentType<TrailRenderer>("TrailRenderer");
    RegisterComponentType<SpriteResolver>("SpriteResolver");
    RegisterComponentType<SpriteLibrary>("SpriteLibrary");
}

}  // namespace dusk::platform
