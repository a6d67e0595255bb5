#pragma once
// An endless bob through the tween engine, with fades in and out; the campaign map's arrows
// use it and pass their taps on to the map arrow controller while fully shown.
#include <cstdint>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/TweeningBehaviour.h"

namespace dusk::engine::ui {
class CanvasGroup;
}

namespace dusk {

class MagneticCampaignMapArrow;

class FloatingUITween : public TweeningBehaviour {
  public:
    enum class FadeState : int32_t { Fading = 0, FadedOut = 1, FadedIn = 2 };

    engine::Ref<engine::ui::CanvasGroup> fadeGroup;
    engine::Ref<MagneticCampaignMapArrow> magneticCampaignManager;
    FadeState fadeState = FadeState::FadedIn;
    float height = 25;
    float delay = 0;
    float time = 1;
    engine::Vec3 initPos;

    // Ignored while a fade runs.
    void Fade(bool fadeIn);
    void ButtonPressed();
    void DoFloatUpSequence();
    void DoFloatDownSequence();

    void OnStart() override;

  private:
    void Faded(bool fadeIn);
    void SetY(float y);
};

}  // namespace dusk
