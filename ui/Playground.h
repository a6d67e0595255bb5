#pragma once
// On a test panel: spawns a model that walks from the start to the end point, and plays its
// animations by flag.
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"

namespace dusk {

class Playground : public engine::Behaviour {
  public:
    float MoveTime = 2;
    engine::Ref<engine::SceneObject> StartPosition;
    engine::Ref<engine::SceneObject> EndPosition;
    std::string SpawnTemplate;  // prefab name
    engine::Ref<engine::SceneObject> CurrentTemplate;
    engine::Ref<engine::Animator> Animator;

    void PressedSpawnButton();
    void PressetIdleButton();
    void PressedAnimationButton(std::string_view name);
    void ClearCurrentTemplate();
    void ClearWalkingFlag();
    void ClearAnimFlags();
};

}  // namespace dusk
