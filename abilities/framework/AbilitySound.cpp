/*
 * Plays ability sounds on spawned copies of a template, in two ways. A one-shot copy is scheduled
 * for destruction as soon as it is made, while a held copy stays in the caller's reference, is
 * reused by later plays and lasts until the stop call.
 */
#include "abilities/framework/AbilitySound.h"

#include "core/units/PositionProvider.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace dusk::battle {

void PlayAbilitySound(const std::string& sourceTemplate, const std::string& clip,
                      const engine::Transform& at) {
    if (clip.empty() || sourceTemplate.empty()) return;
    engine::SceneObject& copy = misc::SpawnEffect(sourceTemplate, at, false);
    auto sound = engine::AudioClips::Get(clip);
    if (auto* source = copy.GetComponent<engine::AudioSource>()) source->PlayOneShot(sound);
    engine::Engine::Destroy(copy, sound->length());
}

void PlayHeldAbilitySound(engine::Ref<engine::AudioSource>& source,
                          const std::string& sourceTemplate, const std::string& clip,
                          const engine::Transform& at, float delaySeconds) {
    if (clip.empty() || sourceTemplate.empty()) return;
    if (!source) {
        engine::SceneObject& copy = misc::SpawnEffect(sourceTemplate, at, false);
        source = copy.GetComponent<engine::AudioSource>();
        // A template without a source would leave a copy nobody ends.
        if (!source) {
            engine::Engine::Destroy(copy);
            return;
        }
    }
    // A held copy that already exists only gets the new clip: `at` and the template count on the
    // first play alone.
    source->clip = engine::AudioClips::Get(clip);
    if (delaySeconds > 0)
        source->PlayDelayed(delaySeconds);
    else
        source->Play();
}

void StopHeldAbilitySound(engine::Ref<engine::AudioSource>& source) {
    // The whole copy goes, not just its source; clearing the reference makes the next held play
    // spawn a new one.
    if (engine::AudioSource* s = source.get()) engine::Engine::Destroy(s->object());
    source = nullptr;
}

}  // namespace dusk::battle
