#include "ui/Playground.h"

#include "engine/Engine.h"
#include "engine/Prefabs.h"
#include "engine/tween/Tweens.h"

namespace dusk {

void Playground::ClearCurrentTemplate() {
    if (CurrentTemplate) engine::Engine::Destroy(*CurrentTemplate);
    CurrentTemplate = nullptr;
    Animator = nullptr;
}

void Playground::PressedSpawnButton() {
    ClearCurrentTemplate();
    if (SpawnTemplate.empty() || !StartPosition || !EndPosition) return;
    engine::SceneObject& copy = engine::Prefabs::Instantiate(
        SpawnTemplate, StartPosition->transform().position(), 0, StartPosition->parent());
    CurrentTemplate = &copy;
    Animator = copy.GetComponentInChildren<engine::Animator>();
    engine::Tweens::MoveTo(copy, EndPosition->transform().position(), MoveTime)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] { ClearWalkingFlag(); });
}

void Playground::ClearWalkingFlag() {
    if (Animator) Animator->SetBool("isWalking", false);
}

void Playground::ClearAnimFlags() {
    if (!Animator) return;
    for (const char* flag : {"isWalking", "isAnim1", "isAnim2", "isAnim3"})
        Animator->SetBool(flag, false);
}

void Playground::PressetIdleButton() { ClearAnimFlags(); }

void Playground::PressedAnimationButton(std::string_view name) {
    ClearAnimFlags();
    if (Animator) Animator->SetBool(name, true);
}

}  // namespace dusk
