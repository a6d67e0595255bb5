#pragma once
// A panel that slides down into view when shown and back up before it disappears, switching
// two groups of objects with it: whenActive on while it is shown, whenHidden on while hidden.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace dusk::engine::ui {
class RectTransform;
}

namespace dusk {

class Dropdown : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::SceneObject>> whenActive;
    std::vector<engine::Ref<engine::SceneObject>> whenHidden;
    engine::Ease TweenEaseTypeDown = engine::Ease::OutCubic;  // kept; both slides use Up
    engine::Ease TweenEaseTypeUp = engine::Ease::OutCubic;
    float TweenTime = 0.1f;
    engine::Ref<engine::ui::RectTransform> content;
    float height = 0;  // the content's height at creation

    bool isActive() const { return isActiveAndEnabled(); }

    void Show();
    // A second Hide during the closing slide starts the slide again from the resting place.
    void Hide();
    void Toggle();
    void MoveGuiElement(engine::Vec2 position);
    void OnHide();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Disable();
    void Slide(engine::Vec2 from, engine::Vec2 to, bool hideAtEnd);
    engine::TweenId slide_ = 0;
};

}  // namespace dusk
