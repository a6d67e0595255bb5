#include "ui/ParticleManager.h"

#include "engine/Engine.h"
#include "engine/Reset.h"
#include "engine/SceneObject.h"

namespace dusk {

void ParticleManager::Restart() {
    ParticleManager* m = Instance();
    if (!m) return;
    for (engine::SceneObject* child : m->object().children()) engine::Engine::Destroy(*child);
}

void ParticleManager::OnCreate() {
    static const bool reset = engine::OnProcessReset([] { instance.reset(); });
    (void)reset;
    instance = this;
}

}  // namespace dusk
