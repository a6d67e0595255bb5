#include "ui/ParticleManager.h"

#include "engine/Engine.h"
#include "engine/SceneObject.h"

namespace dusk {

void ParticleManager::Restart() {
    ParticleManager* m = Instance();
    if (!m) return;
    for (engine::SceneObject* child : m->object().children()) engine::Engine::Destroy(*child);
}

void ParticleManager::OnCreate() { *instance = this; }

}  // namespace dusk
