#pragma once
// The short celebration after a completed store purchase: the character shows, an overlay
// flashes, then "congratulations" and the description grow in; the backdrop closes it only once
// the animation is over. Hidden, it puts everything back as it found it.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Reset.h"
#include "engine/Routine.h"
#include "engine/tween/Tweens.h"

namespace dusk::engine {
class SceneObject;
}
namespace dusk::engine::ui {
class Button;
class Label;
}  // namespace dusk::engine::ui

namespace dusk {

class PurchaseView : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> Character, Background, OverlayEffect, Congratulations;
    engine::Ref<engine::ui::Label> DescriptionTMP;
    bool characterActive = false;
    // The backdrop's button on this object, which closes the view.
    engine::Ref<engine::ui::Button> background;

    // Shows the view built for the game (if any) with `description`.
    static void Show(const std::string& description);
    // The view Show opens; set by the screen that builds it.
    static inline engine::ProcessValue<engine::Ref<PurchaseView>> instance;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine<> Animate();
    void ResetParts();
    engine::RoutineHandle coroutine;
    engine::TweenId spin = 0;
};

}  // namespace dusk
