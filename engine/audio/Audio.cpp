// Clips, the mixer, sources and the two back ends.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reset.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace dusk::engine {

// --- clips ---------------------------------------------------------------------------------

namespace {
std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& Clips() {
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
    return clips;
}
uint32_t Hash(std::string_view s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}
}  // namespace

std::shared_ptr<const AudioClip> AudioClips::Placeholder(std::string_view name) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::string(name);
    const int rate = clip->sampleRate;
    uint32_t h = Hash(name);
    bool music =
        name.find("Music") != std::string_view::npos || name.find("Loop") != std::string_view::npos;
    // Notes of a minor pentatonic scale, picked by the name.
    static constexpr float kScale[] = {220.0f, 261.63f, 293.66f, 329.63f, 392.0f, 440.0f, 523.25f};
    auto tone = [&](float freq, float seconds, float amp) {
        size_t n = static_cast<size_t>(seconds * static_cast<float>(rate));
        for (size_t i = 0; i < n; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(rate);
            float env = std::min(1.0f, t * 200) * std::exp(-t * (music ? 3.0f : 14.0f));
            float s = std::sin(2 * 3.14159265f * freq * t) * 0.7f +
                      std::sin(4 * 3.14159265f * freq * t) * 0.2f;
            clip->samples.push_back(s * env * amp);
        }
    };
    if (music) {
        for (int k = 0; k < 8; ++k) tone(kScale[(h >> (k * 3)) % 7] * 0.5f, 0.5f, 0.25f);
    } else {
        tone(kScale[h % 7] * 2, 0.09f, 0.5f);
        tone(kScale[(h >> 3) % 7] * 2, 0.11f, 0.4f);
    }
    return clip;
}

std::shared_ptr<const AudioClip> AudioClips::Get(std::string_view name) {
    auto& c = Clips();
    auto it = c.find(name);
    if (it != c.end()) return it->second;
    auto clip = Placeholder(name);
    c.emplace(std::string(name), clip);
    return clip;
}

void AudioClips::Register(std::shared_ptr<const AudioClip> clip) {
    if (clip) Clips()[clip->name] = std::move(clip);
}

// --- mixer ---------------------------------------------------------------------------------

AudioMixer& AudioMixer::Main() {
    static auto m = ProcessValue<AudioMixer>::StartBy(&AudioMixer::Reset);
    return *m;
}

void AudioMixer::Reset() {
    groups_ = {{"Master", "", "MasterVolume", 0},
               {"Music", "Master", "MusicVolume", 0},
               {"SFX", "Master", "SFXVolume", 0}};
}

void AudioMixer::AddGroup(std::string name, std::string parent, std::string exposed) {
    if (HasGroup(name)) return;
    groups_.push_back({std::move(name), std::move(parent), std::move(exposed), 0});
}

const AudioMixer::Group* AudioMixer::Find(std::string_view name) const {
    for (auto& g : groups_)
        if (g.name == name) return &g;
    return nullptr;
}

bool AudioMixer::HasGroup(std::string_view name) const {
    return Find(name) != nullptr;
}

bool AudioMixer::SetFloat(std::string_view exposed, float db) {
    for (auto& g : groups_)
        if (!g.exposed.empty() && g.exposed == exposed) {
            g.db = std::isfinite(db) ? std::clamp(db, kSilentDb, 20.0f) : kSilentDb;
            return true;
        }
    return false;
}

bool AudioMixer::GetFloat(std::string_view exposed, float& db) const {
    for (auto& g : groups_)
        if (!g.exposed.empty() && g.exposed == exposed) {
            db = g.db;
            return true;
        }
    return false;
}

float AudioMixer::GroupGain(std::string_view name) const {
    const Group* g = Find(name);
    if (!g) g = Find("Master");
    float gain = 1;
    for (int depth = 0; g && depth < 16; ++depth) {
        gain *= DecibelsToLinear(g->db);
        g = g->parent.empty() ? nullptr : Find(g->parent);
    }
    return gain;
}

float AudioMixer::DecibelsToLinear(float db) {
    if (!(db > kSilentDb)) return 0;
    return std::pow(10.0f, db / 20.0f);
}

float AudioMixer::LinearToDecibels(float gain) {
    if (!(gain > 0)) return kSilentDb;
    return std::max(kSilentDb, 20.0f * std::log10(gain));
}

// --- back ends -----------------------------------------------------------------------------

namespace {

class Backend {
  public:
    virtual ~Backend() = default;
    // A channel handle, or -1 when nothing sounds (silent, or no free channel).
    virtual int Start(const AudioClip& clip, bool loop, float gain) = 0;
    virtual void SetGain(int channel, float gain) = 0;
    virtual void Stop(int channel) = 0;
};

class SilentBackend final : public Backend {
  public:
    int Start(const AudioClip&, bool, float) override { return -1; }
    void SetGain(int, float) override {}
    void Stop(int) override {}
};

class MixerBackend final : public Backend {
  public:
    ~MixerBackend() override {
        // Process exit: the device is closed by the system; chunks point into our buffers.
    }
    bool Open() {
        if (tried_) return open_;
        tried_ = true;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
            Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
            Log::Warning("audio: no sound device ({}); playing silently", SDL_GetError());
            return false;
        }
        Mix_AllocateChannels(32);
        Mix_QuerySpec(&freq_, &format_, &channels_);
        open_ = true;
        return true;
    }
    bool open() const { return open_; }
    int Start(const AudioClip& clip, bool loop, float gain) override {
        if (!Open()) return -1;
        Mix_Chunk* chunk = ChunkFor(clip);
        if (!chunk) return -1;
        int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (ch >= 0) Mix_Volume(ch, static_cast<int>(std::lround(Clamp01(gain) * MIX_MAX_VOLUME)));
        return ch;
    }
    void SetGain(int ch, float gain) override {
        if (open_ && ch >= 0)
            Mix_Volume(ch, static_cast<int>(std::lround(Clamp01(gain) * MIX_MAX_VOLUME)));
    }
    void Stop(int ch) override {
        if (open_ && ch >= 0) Mix_HaltChannel(ch);
    }

  private:
    static float Clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }
    Mix_Chunk* ChunkFor(const AudioClip& clip) {
        auto it = chunks_.find(&clip);
        if (it != chunks_.end()) return it->second.chunk;
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip.sampleRate, format_,
                              static_cast<Uint8>(channels_), freq_) < 0)
            return nullptr;
        Entry e;
        size_t bytes = clip.samples.size() * sizeof(float);
        e.buffer.resize(bytes * static_cast<size_t>(std::max(1, cvt.len_mult)));
        std::memcpy(e.buffer.data(), clip.samples.data(), bytes);
        cvt.buf = e.buffer.data();
        cvt.len = static_cast<int>(bytes);
        if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
        e.buffer.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
        e.chunk = Mix_QuickLoad_RAW(e.buffer.data(), static_cast<Uint32>(e.buffer.size()));
        return chunks_.emplace(&clip, std::move(e)).first->second.chunk;
    }
    struct Entry {
        std::vector<Uint8> buffer;
        Mix_Chunk* chunk = nullptr;
    };
    bool tried_ = false, open_ = false;
    int freq_ = 22050, channels_ = 2;
    Uint16 format_ = AUDIO_S16SYS;
    std::unordered_map<const AudioClip*, Entry> chunks_;
};

struct Voice {
    Ref<AudioSource> source;
    std::shared_ptr<const AudioClip> clip;
    double start = 0;
    bool loop = false, main = false, started = false;
    float scale = 1;
    int channel = -1;
};

struct AudioState {
    bool useDevice = false, installed = false;
    SilentBackend silent;
    MixerBackend mixer;
    std::vector<Voice> voices;
    Backend& backend() { return useDevice ? static_cast<Backend&>(mixer) : silent; }
};

AudioState& S() {
    static auto state = ProcessValue<AudioState>::ResetBy([](AudioState& s) {
        for (auto& v : s.voices)
            if (v.channel >= 0) s.backend().Stop(v.channel);
        s.voices.clear();
    });
    return *state;
}

double Now() {
    return Time::unscaledTime();
}

float Gain(const Voice& v) {
    const AudioSource* src = v.source.get();
    if (!src) return 0;
    return std::clamp(src->volume, 0.0f, 1.0f) * v.scale *
           AudioMixer::Main().GroupGain(src->outputGroup);
}

void StopVoices(const AudioSource& src, bool mainOnly) {
    auto& s = S();
    std::erase_if(s.voices, [&](Voice& v) {
        bool mine = v.source.get() == &src && (!mainOnly || v.main);
        if (mine && v.channel >= 0) s.backend().Stop(v.channel);
        return mine;
    });
}

void AddVoice(AudioSource& src, std::shared_ptr<const AudioClip> clip, double delay, bool loop,
              bool main, float scale) {
    Audio::EnsureInstalled();
    if (!clip || clip->samples.empty()) return;
    Voice v;
    v.source = &src;
    v.clip = std::move(clip);
    v.start = Now() + std::max(0.0, delay);
    v.loop = loop;
    v.main = main;
    v.scale = scale;
    S().voices.push_back(std::move(v));
    Audio::Step();  // a sound asked for now starts now, not at the end of the frame
}

}  // namespace

// --- sources -------------------------------------------------------------------------------

void AudioSource::SetClip(std::string_view name) {
    clip = AudioClips::Get(name);
}

void AudioSource::Play() {
    PlayDelayed(0);
}

void AudioSource::PlayDelayed(float seconds) {
    if (!isActiveAndEnabled()) return;
    StopVoices(*this, true);
    AddVoice(*this, clip, seconds, loop, true, 1);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!isActiveAndEnabled()) return;
    AddVoice(*this, std::move(oneShot), 0, false, false, volumeScale);
}

void AudioSource::Stop() {
    StopVoices(*this, false);
}

bool AudioSource::isPlaying() const {
    for (auto& v : S().voices)
        if (v.main && v.source.get() == this) return true;
    return false;
}

float AudioSource::time() const {
    for (auto& v : S().voices)
        if (v.main && v.source.get() == this) {
            double t = std::max(0.0, Now() - v.start);
            float len = v.clip->length();
            return v.loop && len > 0 ? static_cast<float>(std::fmod(t, len))
                                     : static_cast<float>(t);
        }
    return 0;
}

int AudioSource::voiceCount() const {
    int n = 0;
    for (auto& v : S().voices)
        if (v.source.get() == this) ++n;
    return n;
}

void AudioSource::OnEnable() {
    Audio::EnsureInstalled();
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

// --- the audio step ------------------------------------------------------------------------

void Audio::UseDevice(bool device) {
    auto& s = S();
    if (s.useDevice == device) return;
    for (auto& v : s.voices)
        if (v.channel >= 0) s.backend().Stop(v.channel), v.channel = -1, v.started = false;
    s.useDevice = device;
}

bool Audio::usingDevice() {
    return S().useDevice;
}
bool Audio::deviceOpen() {
    return S().mixer.open();
}
int Audio::voiceCount() {
    return static_cast<int>(S().voices.size());
}

void Audio::Step() {
    auto& s = S();
    double now = Now();
    std::erase_if(s.voices, [&](Voice& v) {
        if (!v.source || !v.source->isActiveAndEnabled()) {
            if (v.channel >= 0) s.backend().Stop(v.channel);
            return true;
        }
        if (!v.started && now + 1e-9 >= v.start) {
            v.started = true;
            v.channel = s.backend().Start(*v.clip, v.loop, Gain(v));
        }
        if (v.started && !v.loop && now - v.start >= v.clip->length()) return true;
        if (v.channel >= 0) s.backend().SetGain(v.channel, Gain(v));
        return false;
    });
}

void Audio::EnsureInstalled() {
    auto& s = S();
    if (s.installed) return;
    s.installed = true;
    Engine::AddSystem(
        FramePhase::Draw, "audio", [] { Step(); }, 50);
}

}  // namespace dusk::engine
