#pragma once
// Sound clips: mono float samples. Until real sounds exist every named clip is a short
// synthesized placeholder tone (pitched from its name; a name with "Music" or "Loop" gives
// a few seconds of a looping arpeggio).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dusk::engine {

struct AudioClip {
    std::string name;
    int sampleRate = 22050;
    std::vector<float> samples;  // mono, -1..1
    float length() const {
        return samples.empty()
                   ? 0
                   : static_cast<float>(samples.size()) / static_cast<float>(sampleRate);
    }
};

class AudioClips {
  public:
    // The registered clip of that name, or its placeholder (made once).
    static std::shared_ptr<const AudioClip> Get(std::string_view name);
    static void Register(std::shared_ptr<const AudioClip> clip);
    static std::shared_ptr<const AudioClip> Placeholder(std::string_view name);
};

}  // namespace dusk::engine
