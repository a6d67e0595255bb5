#include "liveops/TutorialManager.h"

#include "core/startup/SceneTransitioner.h"
#include "engine/Log.h"

namespace dusk {

engine::Routine<> TutorialManager::EnterBattle() {
    // No kingdoms to wait for yet: straight into the tutorial scene.
    engine::Log::Info("<color=green>TutorialManager: entering the tutorial battle</color>");
    SceneTransitioner::LoadScene(SceneTransitioner::TUTORIAL_SCENE_INDEX, false);
    co_return;
}

}  // namespace dusk
