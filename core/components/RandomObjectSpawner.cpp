#include "core/components/RandomObjectSpawner.h"

#include "core/util/DecorationRandom.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"

namespace dusk {

void RandomObjectSpawner::OnCreate() {
    if (objectsToSpawn.empty()) return;
    const int n = static_cast<int>(objectsToSpawn.size());
    // A decoration's pick, off the shared stream the game's outcomes come from.
    const std::string& chosen = objectsToSpawn[static_cast<size_t>(DecorationRandom::Range(0, n))];
    if (chosen.empty()) return;
    engine::Prefabs::Instantiate(chosen, transform().position(), transform().rotation(), &object());
}

}  // namespace dusk
