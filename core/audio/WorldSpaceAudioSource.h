#pragma once
// Mutes a sound source of the game world while a full-screen page covers the battlefield.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class AudioSource;
}

namespace dusk {

class WorldSpaceAudioSource : public engine::Behaviour {
  public:
    // The source of the same object, taken at creation.
    engine::Ref<engine::AudioSource> audioSource;

    // Volume 0 while a full-screen page covers the field (IScreenCover), else 1.
    void UpdateVolume();

    void OnCreate() override;
    void OnTick() override;
};

}  // namespace dusk
