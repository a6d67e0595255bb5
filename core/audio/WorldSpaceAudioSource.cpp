#include "core/audio/WorldSpaceAudioSource.h"

#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"
#include "ui/GUIManager.h"

namespace dusk {

void WorldSpaceAudioSource::UpdateVolume() {
    if (engine::AudioSource* source = audioSource.get())
        source->volume = GUIManager::IsFullscreen() ? 0.0f : 1.0f;
}

void WorldSpaceAudioSource::OnCreate() {
    audioSource = object().GetComponent<engine::AudioSource>();
    UpdateVolume();
}

void WorldSpaceAudioSource::OnTick() { UpdateVolume(); }

}  // namespace dusk
