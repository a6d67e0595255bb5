#pragma once
// The mixer: named groups under "Master", each with a level in decibels (0 full volume,
// -80 silence). Groups expose a float parameter under a name of their own: "MusicVolume" sets
// the "Music" group and "SFXVolume" the "SFX" group.
#include <string>
#include <string_view>
#include <vector>

namespace dusk::engine {

class AudioMixer {
  public:
    static constexpr float kSilentDb = -80;

    static AudioMixer& Main();

    // Adds a group under `parent` (default "Master") with an exposed parameter (may be empty).
    void AddGroup(std::string name, std::string parent = "Master", std::string exposed = {});
    bool HasGroup(std::string_view name) const;
    // False when no group exposes the name. Levels are clamped to [-80, 20] dB.
    bool SetFloat(std::string_view exposedName, float decibels);
    bool GetFloat(std::string_view exposedName, float& decibels) const;
    // The linear gain of a group, through its parents (an unknown group plays as "Master").
    float GroupGain(std::string_view group) const;

    static float DecibelsToLinear(float db);
    static float LinearToDecibels(float gain);

    // Back to the default groups at 0 dB.
    void Reset();

  private:
    struct Group {
        std::string name, parent, exposed;
        float db = 0;
    };
    const Group* Find(std::string_view name) const;
    std::vector<Group> groups_;
};

}  // namespace dusk::engine
