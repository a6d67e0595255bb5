#pragma once
// A popup's dimming backdrop: shown and hidden with the popup's object, and a tap on it closes
// the popup unless another action was set. Escape counts as a tap on the backdrop shown last
// (none while a question is open or the keyboard is held elsewhere), so one press closes only
// the topmost popup, and a popup whose backdrop ignores taps also ignores Escape.
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class RectTransform;
}

namespace dusk {

class Background : public engine::Behaviour {
  public:
    bool backgroundIsInteractable = true;
    // The backdrop object: a full-screen image with a button, usually outside the popup's
    // scaled content so that it does not bounce.
    engine::Ref<engine::ui::RectTransform> BackgroundTransform;
    // What a tap does; Hide when none is set at creation.
    std::function<void()> ON_CLICK;

    // Closes the popup: deactivates the object carrying this backdrop.
    void Hide();
    // The backdrop button's listener.
    void OnClick();
    void SetOnClick(std::function<void()> action);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTick() override;

  private:
    void ShowBackdrop(bool shown);
};

}  // namespace dusk
