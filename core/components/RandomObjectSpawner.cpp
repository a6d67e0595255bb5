#include "core/components/RandomObjectSpawner.h"

#include "engine/Prefabs.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"

namespace dusk {

void RandomObjectSpawner::OnCreate() {
    if (objectsToSpawn.empty()) return;
    const int n = static_cast<int>(objectsToSpawn.size());
    const std::string& chosen = objectsToSpawn[static_cast<size_t>(engine::Random::Range(0, n))];
    if (chosen.empty()) return;
    engine::Prefabs::Instantiate(chosen, transform().position(), transform().rotation(), &object());
}

}  // namespace dusk
