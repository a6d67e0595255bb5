#pragma once
// Leads a scene back into the tombs while a cleared tomb's reward waits: on its first frame it
// switches on `activate` and off `deactivate`.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace dusk {

class TombsReEnter : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::SceneObject>> activate;
    std::vector<engine::Ref<engine::SceneObject>> deactivate;

    void OnStart() override;
};

}  // namespace dusk
