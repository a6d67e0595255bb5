// The audio manager: music on the first frame, each one-shot on its clip and source, the
// research and upgrade handlers, and the sound-effect level around a battle's result screen.
#include "core/audio/AudioManager.h"

#include <gtest/gtest.h>

#include "core/events/EventManager.h"
#include "core/settings/SettingsManager.h"
#include "economy/ResearchModifier.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "tests/core/SaveStoreTest.h"

namespace dusk::test {
namespace {

using engine::AudioMixer;
using Clip = AudioManager::Clip;

float Sfx() {
    float db = 1000;
    AudioMixer::Main().GetFloat("SFXVolume", db);
    return db;
}

class AudioManagerTest : public SaveStoreTest {
  protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        LoadEmptyScene();
        engine::Prefabs::Register("AudioManager", AudioManager::Build);
    }
    static AudioManager& Create() {
        return *engine::Prefabs::Instantiate("AudioManager").GetComponent<AudioManager>();
    }
    static int General(AudioManager& m) { return m.GeneralGUISource->voiceCount(); }
    static int Button(AudioManager& m) { return m.ButtonGUISource->voiceCount(); }
};

TEST_F(AudioManagerTest, TheMusicLoopStartsOnTheFirstFrame) {
    AudioManager& m = Create();
    EXPECT_FALSE(m.MusicSource->isPlaying());
    RunFrames(1);
    const engine::AudioSource& music = *m.MusicSource;
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(music.clip, m.MusicLoop);
    EXPECT_TRUE(music.loop);
    EXPECT_TRUE(music.playOnAwake);
    EXPECT_EQ(AudioManager::Instance(), &m);
}

struct OneShot {
    const char* name;
    void (AudioManager::*play)();
    Clip AudioManager::*clip;
    bool needsButtonSource;
};

const OneShot kOneShots[] = {
    {"EnablePopup", &AudioManager::PlayEnablePopupSFX, &AudioManager::EnablePopupSFX, false},
    {"DisablePopup", &AudioManager::PlayDisablePopupSFX, &AudioManager::DisablePopupSFX, false},
    {"EnableShop", &AudioManager::PlayEnableShopSFX, &AudioManager::EnableShopSFX, false},
    {"ShopConfirm", &AudioManager::PlayShopConfirmSFX, &AudioManager::ShopConfirmSFX, false},
    {"Research", &AudioManager::PlayResearchSFX, &AudioManager::ResearchSFX, false},
    {"MaxResearch", &AudioManager::PlayMaxResearchSFX, &AudioManager::MaxResearchSFX, false},
    {"UpgradeMinion", &AudioManager::PlayUpgradeMinionSFX, &AudioManager::UpgradeMinionSFX, false},
    {"UnlockMinion", &AudioManager::PlayUnlockMinionSFX, &AudioManager::UnlockMinionSFX, false},
    {"WaveClear", &AudioManager::PlayWaveClearSFX, &AudioManager::WaveClearSFX, false},
    {"Ascension", &AudioManager::PlayAscensionSFX, &AudioManager::AscensionSFX, false},
    {"ShopWelcome", &AudioManager::PlayShopWelcomeSFX, &AudioManager::ShopWelcomeSFX, false},
    {"Button", &AudioManager::PlayButtonSFX, &AudioManager::ButtonSFX, true},
    {"SummonTap", &AudioManager::PlaySummonTapSFX, &AudioManager::SummonTapSFX, true},
};

// Every one-shot clip but `except` (or all of them) set; `only` set alone when given.
void SetClips(AudioManager& m, Clip AudioManager::*except, Clip AudioManager::*only = nullptr) {
    for (const OneShot& s : kOneShots) {
        const bool set = only ? s.clip == only : s.clip != except;
        m.*s.clip = set ? engine::AudioClips::Get(s.name) : nullptr;
    }
}

TEST_F(AudioManagerTest, EachOneShotPlaysItsOwnClipOnTheGeneralSource) {
    AudioManager& m = Create();
    for (const OneShot& s : kOneShots) {
        SCOPED_TRACE(s.name);
        m.GeneralGUISource->Stop();
        SetClips(m, nullptr, s.clip);
        (m.*s.play)();
        EXPECT_EQ(General(m), 1) << "its clip plays";
        EXPECT_EQ(Button(m), 0);

        m.GeneralGUISource->Stop();
        SetClips(m, s.clip);
        (m.*s.play)();
        EXPECT_EQ(General(m), 0) << "no other clip plays";

        SetClips(m, nullptr);
        if (s.needsButtonSource) {
            auto button = m.ButtonGUISource;
            m.ButtonGUISource = nullptr;
            (m.*s.play)();
            EXPECT_EQ(General(m), 0) << "skipped without the button source";
            m.ButtonGUISource = button;
        }
        auto general = m.GeneralGUISource;
        m.GeneralGUISource = nullptr;
        EXPECT_NO_THROW((m.*s.play)());
        m.GeneralGUISource = general;
        EXPECT_EQ(General(m), 0) << "skipped without the general source";
    }
}

TEST_F(AudioManagerTest, TwoPopupSoundsInOneFrameBothPlay) {
    AudioManager& m = Create();
    m.PlayEnablePopupSFX();
    m.PlayEnablePopupSFX();
    m.PlayDisablePopupSFX();
    EXPECT_EQ(General(m), 3);
    RunFrames(1);
    EXPECT_EQ(General(m), 3);
}

TEST_F(AudioManagerTest, TheLastResearchTierPlaysTheMaxSoundAndEarlierTiersTheOther) {
    AudioManager& m = Create();
    struct Case {
        int tier, tierMax;
        bool max;
    };
    for (Case c : {Case{5, 5, true}, Case{4, 5, false}, Case{1, 5, false}, Case{0, 0, true}}) {
        SCOPED_TRACE(::testing::Message() << c.tier << "/" << c.tierMax);
        ResearchModifier research;
        research.tier = c.tier;
        research.tierMax = c.tierMax;
        for (bool maxClipOnly : {true, false}) {
            m.GeneralGUISource->Stop();
            SetClips(m, nullptr,
                     maxClipOnly ? &AudioManager::MaxResearchSFX : &AudioManager::ResearchSFX);
            EventManager::ON_RESEARCH_PURCHASED(research);
            EXPECT_EQ(General(m), maxClipOnly == c.max ? 1 : 0);
        }
    }
}

TEST_F(AudioManagerTest, HandlersFollowTheManagersLifeAndTheLatestManagerIsTheInstance) {
    AudioManager& first = Create();
    AudioManager& second = Create();
    EXPECT_EQ(AudioManager::Instance(), &second);
    EventManager::ON_MINION_LEVEL_INCREASED();
    EXPECT_EQ(General(first), 1);
    EXPECT_EQ(General(second), 1);

    engine::Engine::DestroyNow(first.object());
    engine::Engine::DestroyNow(second.object());
    EXPECT_EQ(EventManager::RESEARCH_PURCHASED.Count(), 0u);
    EXPECT_EQ(EventManager::MINION_LEVEL_INCREASED.Count(), 0u);
    ResearchModifier research;
    EXPECT_NO_THROW(EventManager::ON_RESEARCH_PURCHASED(research));
    EXPECT_EQ(AudioManager::Instance(), nullptr);
}

TEST_F(AudioManagerTest, SoundEffectsStaySilentAfterAVictoryUntilTheTransitionCompletes) {
    ASSERT_NE(SettingsManager::Instance(), nullptr);
    Store().Load();
    Create();
    for (bool playerTurnedSfxOff : {false, true}) {
        SCOPED_TRACE(playerTurnedSfxOff ? "sound effects off" : "sound effects on");
        SettingsManager::SetAudioDisabled(playerTurnedSfxOff);
        AudioManager::MuteSfx();
        EXPECT_EQ(Sfx(), -80);
        RunFrames(120);
        EXPECT_EQ(Sfx(), -80);
        EXPECT_EQ(AudioMixer::Main().GroupGain("SFX"), 0);
        AudioManager::UnMuteSfx();
        EXPECT_EQ(Sfx(), playerTurnedSfxOff ? -80 : 0);
        EXPECT_EQ(AudioMixer::Main().GroupGain("SFX"), playerTurnedSfxOff ? 0 : 1);
    }
}

TEST_F(AudioManagerTest, MutingDoesNothingWithoutAManagerOrItsMixer) {
    AudioMixer::Main().SetFloat("SFXVolume", -12);
    AudioManager::MuteSfx();
    AudioManager::UnMuteSfx();
    EXPECT_EQ(Sfx(), -12);
    Create().mixer = nullptr;
    AudioManager::MuteSfx();
    EXPECT_EQ(Sfx(), -12);
}

}  // namespace
}  // namespace dusk::test
