#include "ui/AgAnimationTester.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "ui/AgAnimation.h"

namespace dusk {

void AgAnimationTester::ButtonAction() {
    engine::SceneObject* target = targetObject.get();
    AgAnimation* animation = target ? target->GetComponent<AgAnimation>() : nullptr;
    if (!animation) {
        engine::Log::Info("AgAnimation Not Found");
        return;
    }
    engine::Log::Info("Running");
    animation->Run();
}

}  // namespace dusk
