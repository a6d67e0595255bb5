/*
 * Plays a visual effect at this object, with an optional sound, while chosen sprites are hidden.
 * Effect runs the whole sequence as a routine and calls PlaySound on the way.
 */
#include "battle/components/EffectBase.h"

#include "core/units/PositionProvider.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/SpriteRenderer.h"

namespace dusk::battle {

engine::Routine<> EffectBase::Effect() {
    if (effectTemplate.empty()) co_return;
    // Taken before the sound delay, so the delay counts towards the duration: with 2 s and a delay
    // of 0.5 s the sprites return after 2 s, not 2.5 s.
    const double start = engine::Time::time();
    for (auto& r : hideWhileActive)
        if (engine::SpriteRenderer* s = r.get()) s->SetEnabled(false);
    misc::SpawnEffect(effectTemplate, transform(), true);
    if (!audioSourceTemplate.empty() && !audioClip.empty()) {
        if (delayBeforeSound > 0) co_await engine::Seconds(delayBeforeSound);
        PlaySound();
    }
    while (engine::Time::time() <= start + duration) co_await engine::NextFrame();
    // Switches on all listed sprites, including any that were off before the effect.
    for (auto& r : hideWhileActive)
        if (engine::SpriteRenderer* s = r.get()) s->SetEnabled(true);
}

void EffectBase::PlaySound() {
    engine::SceneObject& copy = misc::SpawnEffect(audioSourceTemplate, transform(), false);
    auto clip = engine::AudioClips::Get(audioClip);
    if (auto* source = copy.GetComponent<engine::AudioSource>()) source->PlayOneShot(clip);
    // The copy is kept for the length of the clip so that the sound can play out.
    engine::Engine::Destroy(copy, clip->length());
}

void EffectBase::Test() { StartRoutine(Effect()); }

}  // namespace dusk::battle
