// The mixer's decibel levels and audio sources on the silent back end.
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using namespace engine;

// Checks the mixer's conversion between decibels and linear gain, then plays audio sources through
// a running engine. The conversion tests call static mixer functions with no fixture, while the
// source tests build on AudioTest, which puts one object into an empty scene. Those tests add an
// AudioSource, start it and step frames, since voices advance and end as frames run. Mixer levels
// and the choice of back end are shared by the whole process.
struct DbCase {
    const char* name;
    float db, linear;
};
// GoogleTest finds this overload by argument type and prints the case name in failures instead of
// raw bytes.
void PrintTo(const DbCase& c, std::ostream* os) { *os << c.name; }

class DecibelTest : public ::testing::TestWithParam<DbCase> {};

TEST_P(DecibelTest, MapsToLinearGain) {
    // The tolerance still tells the lowest audible case from silence: -79.9 dB gives about
    // 1.0116e-4, so a result of 0 would miss by just over 1e-4.
    EXPECT_NEAR(AudioMixer::DecibelsToLinear(GetParam().db), GetParam().linear, 1e-4f);
}

// Gain is 10^(dB/20), so -6.0206 gives 0.5 and -20 gives 0.1. From -80 down the gain is exactly 0,
// and NaN must also become 0, as a NaN result fails every near comparison.
INSTANTIATE_TEST_SUITE_P(
    Levels, DecibelTest,
    ::testing::Values(DbCase{"Unity", 0, 1}, DbCase{"Half", -6.0206f, 0.5f},
                      DbCase{"Tenth", -20, 0.1f}, DbCase{"Hundredth", -40, 0.01f},
                      DbCase{"JustAboveTheFloor", -79.9f, 1.0116e-4f}, DbCase{"Floor", -80, 0},
                      DbCase{"BelowTheFloor", -200, 0}, DbCase{"Double", 6.0206f, 2},
                      DbCase{"NotANumber", NAN, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Decibels, LinearBackToDecibels) {
    EXPECT_FLOAT_EQ(AudioMixer::LinearToDecibels(1), 0);
    EXPECT_NEAR(AudioMixer::LinearToDecibels(0.1f), -20, 1e-4f);
    EXPECT_FLOAT_EQ(AudioMixer::LinearToDecibels(0), -80);
    EXPECT_FLOAT_EQ(AudioMixer::LinearToDecibels(-1), -80);
    // 1e-9 would be -180 dB by the formula, so the floor also holds for small positive gains, not
    // just for zero and negative ones.
    EXPECT_FLOAT_EQ(AudioMixer::LinearToDecibels(1e-9f), -80);
}

class AudioTest : public EngineTest {
  protected:
    void SetUp() override {
        // The base set-up comes first because loading the scene needs the engine ready.
        EngineTest::SetUp();
        obj = &LoadEmptyScene().CreateObject("Speaker");
    }
    SceneObject* obj = nullptr;
};

TEST_F(AudioTest, ExposedParametersDriveGroupGains) {
    AudioMixer& m = AudioMixer::Main();
    EXPECT_TRUE(m.SetFloat("SFXVolume", -80));
    EXPECT_TRUE(m.SetFloat("MusicVolume", -20));
    EXPECT_FALSE(m.SetFloat("NoSuchVolume", 0));
    // Starts at a value no level here uses, so the check below proves that GetFloat wrote to it.
    float db = 1;
    EXPECT_TRUE(m.GetFloat("SFXVolume", db));
    EXPECT_FLOAT_EQ(db, -80);
    EXPECT_FLOAT_EQ(m.GroupGain("SFX"), 0);
    EXPECT_NEAR(m.GroupGain("Music"), 0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(m.GroupGain("Master"), 1);
    // Halving Master halves its children: Music's own 0.1 becomes 0.05.
    m.SetFloat("MasterVolume", -6.0206f);
    EXPECT_NEAR(m.GroupGain("Music"), 0.05f, 1e-4f);   // through the parent
    EXPECT_NEAR(m.GroupGain("Unknown"), 0.5f, 1e-4f);  // plays as Master
    m.SetFloat("SFXVolume", 500);
    m.GetFloat("SFXVolume", db);
    EXPECT_FLOAT_EQ(db, 20);  // clamped
}

TEST_F(AudioTest, LevelsReturnToFullAfterAReset) {
    AudioMixer::Main().SetFloat("SFXVolume", -80);
    Engine::Get().Reset();
    // Starts off the expected 0, so a GetFloat that wrote nothing would fail the test.
    float db = -1;
    AudioMixer::Main().GetFloat("SFXVolume", db);
    EXPECT_FLOAT_EQ(db, 0);
}

TEST_F(AudioTest, PlaceholderClipsAreShortDeterministicTones) {
    auto a = AudioClips::Get("ButtonSFX");
    auto b = AudioClips::Placeholder("ButtonSFX");
    EXPECT_EQ(a, AudioClips::Get("ButtonSFX"));  // cached
    // Placeholder is asked directly here, so equal samples show that the tone depends on the name
    // and not on when it is made.
    EXPECT_EQ(a->samples, b->samples);
    EXPECT_GT(a->length(), 0.05f);
    EXPECT_LT(a->length(), 0.5f);
    EXPECT_NE(a->samples, AudioClips::Get("ShopConfirmSFX")->samples);
    EXPECT_GT(AudioClips::Get("MusicLoop")->length(), 2.0f);
    // ASSERT stops at the first sample out of range instead of reporting thousands.
    for (float s : a->samples) ASSERT_LE(std::fabs(s), 1.0f);
}

TEST_F(AudioTest, PlayOnAwakeLoopsUntilDisabled) {
    auto& src = obj->AddComponent<AudioSource>();
    src.SetClip("MusicLoop");
    src.loop = true;
    src.playOnAwake = true;
    // The component was added to an active object before its fields were set, so switching the
    // object off and on gives it an enable that sees the clip and playOnAwake.
    obj->SetActive(false);
    obj->SetActive(true);
    EXPECT_TRUE(src.isPlaying());
    RunFrames(600);  // ten seconds: longer than the clip
    EXPECT_TRUE(src.isPlaying());
    // The play position wraps with the loop, so it stays below the clip length even after ten
    // seconds.
    EXPECT_LT(src.time(), src.clip->length());
    obj->SetActive(false);
    EXPECT_FALSE(src.isPlaying());
    EXPECT_EQ(Audio::voiceCount(), 0);
}

TEST_F(AudioTest, OneShotsOverlapAndEnd) {
    auto& src = obj->AddComponent<AudioSource>();
    auto clip = AudioClips::Get("EnablePopupSFX");
    src.PlayOneShot(clip);
    src.PlayOneShot(clip);
    EXPECT_EQ(src.voiceCount(), 2);
    EXPECT_FALSE(src.isPlaying());  // one-shots are not the main clip
    // Sixty frames are one second, longer than this clip.
    RunFrames(60);
    EXPECT_EQ(src.voiceCount(), 0);
}

TEST_F(AudioTest, DelayedStartAndStop) {
    auto& src = obj->AddComponent<AudioSource>();
    src.SetClip("WaveClearSFX");
    // Half a second is 30 frames. After 20 frames the clip still waits at 0, after 40 it has
    // begun, and isPlaying is true during the wait too.
    src.PlayDelayed(0.5f);
    EXPECT_TRUE(src.isPlaying());
    RunFrames(20);
    EXPECT_FLOAT_EQ(src.time(), 0);  // not started yet
    RunFrames(20);
    EXPECT_GT(src.time(), 0);
    src.Stop();
    EXPECT_FALSE(src.isPlaying());
    EXPECT_EQ(src.voiceCount(), 0);
}

TEST_F(AudioTest, DeviceBackEndPlaysOrFallsBackToSilence) {
    // The last argument 0 keeps a driver already chosen in the environment. It must be set before
    // the device is opened, when SDL reads it.
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // no sound card needed
    Audio::UseDevice(true);
    auto& src = obj->AddComponent<AudioSource>();
    src.SetClip("ButtonSFX");
    src.outputGroup = "SFX";
    src.Play();
    src.PlayOneShot(AudioClips::Get("EnablePopupSFX"));
    EXPECT_EQ(src.voiceCount(), 2);
    // Muting the group must not freeze its voices: they still run to their end.
    AudioMixer::Main().SetFloat("SFXVolume", -80);
    RunFrames(60);
    EXPECT_EQ(src.voiceCount(), 0);  // both ended, device or not
    // The back end is process-wide, so the silent one is put back for later tests.
    Audio::UseDevice(false);
}

TEST_F(AudioTest, DestroyedSourceStopsItsVoices) {
    auto& src = obj->AddComponent<AudioSource>();
    src.SetClip("MusicLoop");
    // A looping clip never ends by itself, so a voice count of 0 can come only from the
    // destruction.
    src.loop = true;
    src.Play();
    Engine::Destroy(*obj);
    // Destroy takes effect while frames run, not at the call.
    RunFrames(2);
    EXPECT_EQ(Audio::voiceCount(), 0);
}

}  // namespace
}  // namespace dusk::test
