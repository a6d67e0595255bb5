#include "core/SceneTransitioner.h"

#include "engine/Log.h"
#include "engine/Reset.h"
#include "engine/Scenes.h"

namespace dusk {

std::vector<int>& SceneTransitioner::Requests() {
    static std::vector<int> requests;
    static const bool reset = engine::OnProcessReset([] { requests.clear(); });
    (void)reset;
    return requests;
}

void SceneTransitioner::LoadScene(int sceneIndex, bool /*forceCloud*/) {
    Requests().push_back(sceneIndex);
    if (!engine::Scenes::IsRegistered(sceneIndex)) {
        engine::Log::Warning("scene {} is not registered", sceneIndex);
        return;
    }
    engine::Scenes::LoadAsync(sceneIndex);
}

}  // namespace dusk
