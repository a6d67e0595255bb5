#pragma once
// Plays clips on an object: one main clip (loop, play on enable, delayed start) and any number
// of overlapping one-shots, through a mixer group. Voices run on real (unscaled) time.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"

namespace dusk::engine {

struct AudioClip;

class AudioSource : public Behaviour {
  public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    bool playOnAwake = false;  // plays the clip each time the source is enabled
    float volume = 1;          // 0..1
    std::string outputGroup = "Master";

    void SetClip(std::string_view name);
    void Play();
    void PlayDelayed(float seconds);
    // Overlaps whatever plays; volumeScale multiplies the source's volume.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);
    void Stop();             // the main clip and every one-shot
    bool isPlaying() const;  // the main clip (during a delayed start too)
    // Seconds into the main clip.
    float time() const;
    int voiceCount() const;  // main and one-shots sounding or waiting

    void OnEnable() override;
    void OnDisable() override;
};

// The audio back end: silent (headless runs, tests) or the sound device through SDL2_mixer,
// opened on the first sound; if it cannot be opened the game goes on silently.
class Audio {
  public:
    static void UseDevice(bool device);
    static bool usingDevice();
    static bool deviceOpen();
    // Voices sounding now (every source), for tests and the overlay.
    static int voiceCount();
    // Updates voices and levels (the audio step runs it each frame).
    static void Step();
    static void EnsureInstalled();
};

}  // namespace dusk::engine
