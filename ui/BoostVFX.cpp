#include "ui/BoostVFX.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/fx/ParticleSystem.h"

namespace dusk {

void BoostVFX::OnEnable() {
    IsDisabling = false;
    if (engine::ParticleSystem* p = ActivationParticle.get())
        if (!p->object().activeSelf()) p->object().SetActive(true);
}

void BoostVFX::Disable() {
    IsDisabling = true;
    StartRoutine(FadeOut());
}

engine::Routine<> BoostVFX::FadeOut() {
    double elapsed = 0;
    while (elapsed <= FadeOutDuration) {
        co_await engine::NextFrame();
        elapsed += engine::Time::delta();
    }
    IsDisabling = false;
    object().SetActive(false);
}

void BoostVFX::OnDisable() {
    if (engine::ParticleSystem* p = ActivationParticle.get())
        if (p->isPlaying()) p->Stop();
    StopAllRoutines();
}

}  // namespace dusk
