#pragma once
// The glow of a running boost: its particles start when it is shown; Disable() lets it fade
// for FadeOutDuration seconds of game time, then hides it.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace dusk::engine {
class ParticleSystem;
}

namespace dusk {

class BoostVFX : public engine::Behaviour {
  public:
    engine::Ref<engine::ParticleSystem> ActivationParticle;
    float FadeOutDuration = 0.5f;
    engine::Color FadeToColor{1, 1, 1, 0};  // kept for the scene's art; the fade does not read it
    bool IsDisabling = false;

    void Disable();
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine<> FadeOut();
};

}  // namespace dusk
