#include "core/audio/WorldSpaceAudioSource.h"

#include "core/audio/IScreenCover.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"

namespace dusk {

void WorldSpaceAudioSource::UpdateVolume() {
    if (engine::AudioSource* source = audioSource.get()) {
        IScreenCover* cover = IScreenCover::Registered();
        source->volume = cover && cover->IsFullscreen() ? 0.0f : 1.0f;
    }
}

void WorldSpaceAudioSource::OnCreate() {
    audioSource = object().GetComponent<engine::AudioSource>();
    UpdateVolume();
}

void WorldSpaceAudioSource::OnTick() { UpdateVolume(); }

}  // namespace dusk
