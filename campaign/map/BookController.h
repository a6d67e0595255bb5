#pragma once
// The grimoire book chest: pressed while its chest waits, the book grows, flies to its target,
// claims the chest and bursts ten pages into the pages counter.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/tween/Ease.h"

namespace dusk::engine {
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace dusk::engine
namespace dusk::engine::ui {
class Button;
}

namespace dusk {

class ChestController;
class TweenExplosionController;

class BookController : public engine::Behaviour {
  public:
    static constexpr double kPages = 10;
    static constexpr const char* kEffectsLayer = "Top GUI Effects";

    float ScaleTime = 1;
    float WaitTime = 1;
    float MoveTime = 1;
    engine::Ease ScaleEaseType = engine::Ease::NotSet;
    engine::Ease MoveEaseType = engine::Ease::NotSet;
    engine::Ref<engine::SceneObject> Target;
    engine::Ref<TweenExplosionController> BookTweenExplosion;
    engine::Ref<engine::ui::Button> button;
    std::vector<engine::Ref<engine::SpriteRenderer>> posterizeRenderes;
    std::vector<engine::Ref<engine::SceneObject>> lockedVisuals, unlockedVisuals, claimedVisuals;
    engine::Ref<engine::SpriteRenderer> unlockedImage;
    engine::Ref<ChestController> chest;
    bool animation = false;

    void PressedButton();
    // Fills empty fields from the children by their layout paths; also run when created.
    void CheckAuthoring();

    void OnCreate() override;
    void OnTick() override;

  private:
    engine::Routine<> Animate();
};

}  // namespace dusk
