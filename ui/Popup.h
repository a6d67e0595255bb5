#pragma once
// Base of the game's dialog windows. A popup is shown by activating its object and hidden by
// deactivating it; each showing plays a quick bounce (up to TweenScale, back to the resting
// scale, on unscaled time so it plays while the game is paused) and the open sound, each hiding
// cuts the bounce short at the resting scale and plays the close sound. There is no popup
// stack: callers keep their popups, and a popup usually closes itself through its backdrop.
// Without an audio manager popups open and close silently.
//
// Subclasses that override OnCreate, OnDisable or OnEnable call the base first.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"

namespace dusk {

class Background;

class Popup : public engine::Behaviour {
  public:
    engine::Ease TweenEaseTypeDown = engine::Ease::InQuad;
    engine::Ease TweenEaseTypeUp = engine::Ease::InQuad;
    // An absolute scale, not a factor of the resting one.
    engine::Vec3 TweenScale{1.1f, 1.1f, 1.1f};
    float TweenTime = 0.1f;
    engine::Ref<Background> background;  // the Background on this object, found at creation
    engine::Vec3 initScale{1, 1, 1};     // the resting scale, taken at creation

    // The object is active in the scene and this component enabled.
    bool isActive() const { return isActiveAndEnabled(); }
    Background* GetBackground() const { return background.get(); }
    void SetBackground(Background* value);

    void Show();
    void Hide();
    void Toggle();
    // The settle-back tween; the grow tween calls it when it completes.
    void ScaleDown();

    void OnCreate() override;
    void OnDisable() override;
    void OnEnable() override;
};

}  // namespace dusk
