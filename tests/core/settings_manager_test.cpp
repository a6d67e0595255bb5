// Settings: every setter stores, saves and has only its own effect; loads replace everything,
// drive the mixer and save nothing; the record goes through the save store and comes back.
#include "core/settings/SettingsManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/save/DataEntry.h"
#include "engine/audio/AudioMixer.h"
#include "platform/app/Links.h"
#include "tests/core/AssetFolderTest.h"
#include "tests/core/SaveStoreTest.h"

namespace dusk::test {
namespace {

using engine::AudioMixer;
using Settings = SettingsManager;

// Drives SettingsManager through its static setters and getters and watches three outputs: the
// record queued for saving, the ad-settings event and the two mixer levels. The fixture starts the
// manager, attaches counters and then loads, so a test begins with both counters at zero and can
// tell a load from a change. A flag table lets the same loops cover defaults, setters and the
// round trip through the save file. Level() presets 1000, which no test expects, so a parameter
// that was not read fails the comparison. A second fixture runs the same accessors with no
// settings asset.
float Level(const char* parameter) {
    float db = 1000;
    AudioMixer::Main().GetFloat(parameter, db);
    return db;
}

class SettingsTest : public SaveStoreTest {
  protected:
    // The base fixture has to be set up first, because Start() already uses the store.
    void SetUp() override {
        SaveStoreTest::SetUp();
        Start();
    }
    // A process start: the manager is enabled before the saves are loaded, as at start-up.
    void Start() {
        // An ASSERT leaves only the function it stands in: on a missing instance Start() returns
        // before attaching listeners or loading.
        ASSERT_NE(Settings::Instance(), nullptr) << "assets/Managers/SettingsManager.json";
        queued = adsChanged = 0;
        // Both listeners are attached before Load(), so anything the load itself queued or
        // announced would be counted. They are added again at every Start(); the exact counts
        // after RestartAndLoad() therefore need Restart() to have dropped the earlier ones, or one
        // change would count twice.
        DataManager::OnQueue.AddLambda([this] { ++queued; });
        Settings::AdsSettingsChanged.AddLambda([this] { ++adsChanged; });
        Store().Load();
    }
    // Starts over within one test: the counters return to zero and the settings come from the save
    // store again, not from the values set before.
    void RestartAndLoad() {
        Restart();
        Start();
    }
    // Gives null when nothing is queued under the settings key, so callers assert on it before the
    // first dereference.
    static const SettingsSaveFile* QueuedRecord() {
        auto it = DataManager::Queue().find(Settings::StaticKey);
        return it == DataManager::Queue().end() ? nullptr : it->second.Get<SettingsSaveFile>();
    }
    // Feeds one record straight to the load path without a save file, which lets a test choose its
    // content or even a wrong type.
    static void LoadEntries(platform::Object record) {
        DataManager::OverrideEntries({DataEntry(Settings::StaticKey, std::move(record))});
    }
    int queued = 0;
    int adsChanged = 0;
};

// One row per flag. The accessors are held as functions and the field as a member pointer, so a
// loop can set a flag through the manager and look at the matching field of the record.
struct FlagCase {
    const char* name;
    std::function<void(bool)> set;
    std::function<bool()> get;
    // The field may be named differently from the setting: AdsDisabled is stored in KidsMode.
    bool SettingsSaveFile::*stored;
    // True for AgreementAccepted, AdsDisabled and NoPersonalizedAds; RemoveAds raises no event.
    bool notifiesAds;
    const char* level;  // the mixer parameter the flag drives, if any
};

// A new flag needs a row here to be covered by the default, setter and round-trip tests.
const FlagCase kFlags[] = {
    {"AgreementAccepted", Settings::SetAgreementAccepted, Settings::AgreementAccepted,
     &SettingsSaveFile::AgreementAccepted, true, nullptr},
    {"AudioDisabled", Settings::SetAudioDisabled, Settings::AudioDisabled,
     &SettingsSaveFile::AudioDisabled, false, "SFXVolume"},
    {"MusicDisabled", Settings::SetMusicDisabled, Settings::MusicDisabled,
     &SettingsSaveFile::MusicDisabled, false, "MusicVolume"},
    {"AdsDisabled", Settings::SetAdsDisabled, Settings::AdsDisabled, &SettingsSaveFile::KidsMode,
     true, nullptr},
    {"NoPersonalizedAds", Settings::SetNoPersonalizedAds, Settings::NoPersonalizedAds,
     &SettingsSaveFile::NoPersonalizedAds, true, nullptr},
    {"RemoveAds", Settings::SetRemoveAds, Settings::RemoveAds, &SettingsSaveFile::RemoveAds, false,
     nullptr},
    {"ExtendOfflineEarnings", Settings::SetExtendOfflineEarnings, Settings::ExtendOfflineEarnings,
     &SettingsSaveFile::ExtendOfflineEarnings, false, nullptr},
    {"NightLight", Settings::SetNightLight, Settings::NightLight, &SettingsSaveFile::NightLight,
     false, nullptr},
    {"GrimoireUnlocked", Settings::SetGrimoireUnlocked, Settings::GrimoireUnlocked,
     &SettingsSaveFile::GrimoireUnlocked, false, nullptr},
    {"TombsOfRuinUnlocked", Settings::SetTombsOfRuinUnlocked, Settings::TombsOfRuinUnlocked,
     &SettingsSaveFile::TombsOfRuinUnlocked, false, nullptr},
    {"ReliquaryUnlocked", Settings::SetReliquaryUnlocked, Settings::ReliquaryUnlocked,
     &SettingsSaveFile::ReliquaryUnlocked, false, nullptr},
    {"PiggyBankUnlocked", Settings::SetPiggyBankUnlocked, Settings::PiggyBankUnlocked,
     &SettingsSaveFile::PiggyBankUnlocked, false, nullptr},
    {"FloatingDamageDisabled", Settings::SetFloatingDamageDisabled,
     Settings::FloatingDamageDisabled, &SettingsSaveFile::FloatingDamageDisabled, false, nullptr},
    {"FloatingStatusEffectDisabled", Settings::SetFloatingStatusEffectDisabled,
     Settings::FloatingStatusEffectDisabled, &SettingsSaveFile::FloatingStatusEffectDisabled, false,
     nullptr},
};

TEST_F(SettingsTest, FirstStartHasEveryFlagOffAnEmptyListAndFullLevels) {
    // Moves both levels away from 0 first, so the 0 expected below cannot be a level that was
    // merely left alone.
    AudioMixer::Main().SetFloat("SFXVolume", -30);
    AudioMixer::Main().SetFloat("MusicVolume", -30);
    RestartAndLoad();
    for (const FlagCase& f : kFlags) EXPECT_FALSE(f.get()) << f.name;
    EXPECT_TRUE(Settings::MinionsUnlocked().empty());
    EXPECT_EQ(Level("SFXVolume"), 0);
    EXPECT_EQ(Level("MusicVolume"), 0);
    EXPECT_EQ(Settings::TutorialVersion(), 1);
    EXPECT_EQ(queued, 0) << "a load saves nothing";
}

TEST_F(SettingsTest, EachSetterStoresItsFlagSavesTheWholeRecordAndHasOnlyItsEffect) {
    for (const FlagCase& f : kFlags) {
        SCOPED_TRACE(f.name);
        // A fresh start per row resets the counters, so the counts of 1, 2 and 3 below belong to
        // this flag alone.
        RestartAndLoad();
        // Has to follow the load, which sets both levels itself. -20 is neither the muted -80 nor
        // the full 0, so an untouched parameter can be recognised.
        AudioMixer::Main().SetFloat("SFXVolume", -20);
        AudioMixer::Main().SetFloat("MusicVolume", -20);

        f.set(true);
        EXPECT_TRUE(f.get());
        EXPECT_EQ(queued, 1);
        SettingsSaveFile expected;
        // Starting from a default record and switching on one field makes the comparison below
        // cover the other fields too: a setter that touched a second flag would fail it.
        expected.*f.stored = true;
        // The manager saves an empty list where a default record has no list at all, and the two
        // do not compare equal.
        expected.MinionsUnlocked.emplace();
        ASSERT_NE(QueuedRecord(), nullptr);
        EXPECT_EQ(*QueuedRecord(), expected);
        EXPECT_EQ(adsChanged, f.notifiesAds ? 1 : 0);
        // For AudioDisabled, SFXVolume must read -80 and MusicVolume must stay at -20; a row
        // without a level leaves both at -20. The string_view makes the comparison go by text
        // instead of by pointer.
        for (const char* p : {"SFXVolume", "MusicVolume"})
            EXPECT_EQ(Level(p), f.level && std::string_view(p) == f.level ? -80 : -20) << p;

        f.set(true);  // unchanged, saved again
        EXPECT_EQ(queued, 2);
        f.set(false);
        EXPECT_FALSE(f.get());
        EXPECT_EQ(queued, 3);
        EXPECT_FALSE(QueuedRecord()->*f.stored);
        // Switching the flag off sets full level, 0, and does not bring back the -20 that held
        // before.
        if (f.level) {
            EXPECT_EQ(Level(f.level), 0);
        }
    }
}

TEST_F(SettingsTest, TheRecordRoundTripsThroughTheSaveStore) {
    Settings::SetAgreementAccepted(true);
    Settings::SetAdsDisabled(true);
    Settings::SetAudioDisabled(true);
    Settings::SetGrimoireUnlocked(true);
    Settings::SetFloatingStatusEffectDisabled(true);
    Settings::AddMinionTypeUnlocked(GeneratorType::Ghost);
    Settings::AddMinionTypeUnlocked(GeneratorType::Ghost);  // no duplicate check
    Settings::AddMinionTypeUnlocked(GeneratorType::Zapstein);
    // Five flags and three list additions, each queuing a save, the repeated Ghost included.
    EXPECT_EQ(queued, 8);
    // Up to here the record is only queued; it has to be written out before FileRecord can read it
    // back.
    Pump();

    auto file = FileRecord<SettingsSaveFile>(Settings::StaticKey);
    ASSERT_TRUE(file.has_value()) << "settings.save holds a SettingsSaveFile";
    SettingsSaveFile expected;
    expected.AgreementAccepted = expected.KidsMode = expected.AudioDisabled = true;
    expected.GrimoireUnlocked = expected.FloatingStatusEffectDisabled = true;
    expected.MinionsUnlocked = {GeneratorType::Ghost, GeneratorType::Ghost,
                                GeneratorType::Zapstein};
    EXPECT_EQ(*file, expected);
    // A name that was never set comes back as no value, not as an empty string.
    EXPECT_FALSE(file->Username.has_value());

    // SetAudioDisabled had already muted this level. Raising it to 0 makes the -80 checked after
    // the restart the work of the load.
    AudioMixer::Main().SetFloat("SFXVolume", 0);
    RestartAndLoad();
    // Checks the five flags that were set and the nine that must still be off.
    for (const FlagCase& f : kFlags) EXPECT_EQ(f.get(), expected.*f.stored) << f.name;
    EXPECT_EQ(Settings::MinionsUnlocked(), *expected.MinionsUnlocked);
    EXPECT_EQ(Level("SFXVolume"), -80);
    EXPECT_EQ(Level("MusicVolume"), 0);
    EXPECT_EQ(queued, 0);
    EXPECT_EQ(adsChanged, 0) << "loading is not a change of the ad settings";
}

TEST_F(SettingsTest, EveryLoadSetsBothLevelsFromTheStoredChoices) {
    struct Case {
        bool audioOff, musicOff;
        float sfx, music;
    };
    for (Case c : {Case{false, false, 0, 0}, Case{true, false, -80, 0}, Case{false, true, 0, -80},
                   Case{true, true, -80, -80}}) {
        SCOPED_TRACE(::testing::Message()
                     << "audio off " << c.audioOff << ", music off " << c.musicOff);
        SettingsSaveFile stored;
        stored.AudioDisabled = c.audioOff;
        stored.MusicDisabled = c.musicOff;
        // -7 matches no expected level, so a load that skipped either parameter would show in any
        // of the four cases.
        AudioMixer::Main().SetFloat("SFXVolume", -7);
        AudioMixer::Main().SetFloat("MusicVolume", -7);
        LoadEntries(platform::Object(stored));
        EXPECT_EQ(Level("SFXVolume"), c.sfx);
        EXPECT_EQ(Level("MusicVolume"), c.music);
        // The gain must be exactly 0 at -80 dB, whereas the plain formula gives 10^(-80/20) =
        // 0.0001: the mixer has to treat that level as silence. 0 dB gives a gain of 1.
        EXPECT_EQ(AudioMixer::Main().GroupGain("SFX"), c.audioOff ? 0 : 1);
        EXPECT_EQ(AudioMixer::Main().GroupGain("Music"), c.musicOff ? 0 : 1);
    }
}

TEST_F(SettingsTest, ALoadOverwritesFlagsSetBeforeIt) {
    Settings::SetRemoveAds(true);
    Settings::AddMinionTypeUnlocked(GeneratorType::Bat);
    SettingsSaveFile stored;
    stored.NightLight = true;  // no list stored
    // The two setters above have already queued saves, so the load is measured against this count
    // and not against zero.
    const int before = queued;
    LoadEntries(platform::Object(stored));
    EXPECT_FALSE(Settings::RemoveAds());
    EXPECT_TRUE(Settings::NightLight());
    // A record without a list empties the one in memory; the Bat added above does not survive.
    EXPECT_TRUE(Settings::MinionsUnlocked().empty());
    EXPECT_EQ(queued, before);
}

TEST_F(SettingsTest, ARecordOfAnotherClassKeepsTheValuesAndLaterListenersStillLoad) {
    Settings::SetRemoveAds(true);
    Settings::SetAudioDisabled(true);
    bool laterListenerRan = false;
    // Added after the manager's own load listener, so it runs only if the manager's failure does
    // not break off the notification.
    DataManager::OnLoad.AddLambda([&] { laterListenerRan = true; });
    // Replaces the -80 left by SetAudioDisabled, so that setting the level again from the kept
    // flag would be noticed.
    AudioMixer::Main().SetFloat("SFXVolume", -5);
    // Puts a Note under the settings key. The type mismatch must leave the flags as they were and
    // log one line.
    LoadEntries(platform::Object(Note(3)));
    EXPECT_TRUE(Settings::RemoveAds());
    EXPECT_TRUE(Settings::AudioDisabled());
    EXPECT_EQ(Level("SFXVolume"), -5) << "a failed load sets no level";
    EXPECT_TRUE(laterListenerRan);
    EXPECT_EQ(CountLines("SettingsManager: settings.save does not hold a SettingsSaveFile"), 1);
}

TEST_F(SettingsTest, WithoutAMixerSettersAndLoadsStillWork) {
    // From here on the manager has no mixer to drive, yet the setters must still store and queue
    // their saves.
    Settings::Instance()->audioMixer = nullptr;
    AudioMixer::Main().SetFloat("SFXVolume", -9);
    EXPECT_NO_THROW(Settings::SetAudioDisabled(true));
    EXPECT_NO_THROW(Settings::SetMusicDisabled(true));
    EXPECT_EQ(queued, 2);
    SettingsSaveFile stored;
    EXPECT_NO_THROW(LoadEntries(platform::Object(stored)));
    // With a mixer this all-off record would have set 0; the level stays where the test put it.
    EXPECT_EQ(Level("SFXVolume"), -9);
    EXPECT_EQ(Level("MusicVolume"), 0);
}

// The same record is loaded twice, once after OnDisable() and once after OnEnable(), so the
// different results come from the load subscription alone.
TEST_F(SettingsTest, DisablingTheAssetStopsItsLoading) {
    Settings& m = *Settings::Instance();
    m.OnDisable();
    SettingsSaveFile stored;
    stored.RemoveAds = true;
    LoadEntries(platform::Object(stored));
    EXPECT_FALSE(Settings::RemoveAds());
    m.OnEnable();
    LoadEntries(platform::Object(stored));
    EXPECT_TRUE(Settings::RemoveAds());
}

// Headless, the link opener records what it was asked to open instead of starting a browser.
TEST_F(SettingsTest, TheTermsAndPrivacyButtonsOpenTheirLinks) {
    // Requests accumulate in a list, so earlier ones are cleared before the exact comparison,
    // which also checks the order of the two presses.
    platform::Links::ClearRequests();
    Settings& s = *Settings::Instance();
    s.PressedTOS();
    s.PressedPP();
    EXPECT_EQ(platform::Links::Requests(), (std::vector<std::string>{s.TermsURL, s.PrivacyURL}));
}

TEST_F(SettingsTest, TheAssetNamesTheMixerTheLinksAndTheTutorialVersion) {
    const Settings& shipped = *Settings::Instance();
    EXPECT_EQ(shipped.audioMixer, &AudioMixer::Main());
    EXPECT_TRUE(shipped.TermsURL.starts_with("https://"));
    EXPECT_TRUE(shipped.PrivacyURL.starts_with("https://"));

    struct Case {
        const char* json;
        bool mixer;
        int32_t version;
        bool fails;
    };
    // Covers the defaults (no mixer, version 1), a key matched regardless of case, and two
    // failures. In the "Other" case the version stays 1 although 3 is given: a Bind that throws
    // takes over none of the values.
    for (Case c : {Case{R"({})", false, 1, false},
                   Case{R"({"audioMixer": "Main", "tutorialVersion": 3})", true, 3, false},
                   Case{R"({"AUDIOMIXER": "Main"})", true, 1, false},
                   Case{R"({"audioMixer": "Other", "tutorialVersion": 3})", false, 1, true},
                   Case{R"({"tutorialVersion": "three"})", false, 1, true}}) {
        SCOPED_TRACE(c.json);
        Settings m;
        if (c.fails) {
            EXPECT_THROW(m.Bind(c.json), std::exception);
        } else {
            m.Bind(c.json);
        }
        EXPECT_EQ(m.audioMixer != nullptr, c.mixer);
        EXPECT_EQ(m.tutorialVersion, c.version);
    }
}

// No settings asset at all.
using NoAssets = AssetFolderTest;

TEST_F(NoAssets, OptionalGettersReadFalseAndTheRestFailClearly) {
    ASSERT_EQ(Settings::Instance(), nullptr);
    // Without an instance the getters fall into two groups: these seven answer false, the seven
    // below throw std::logic_error. Moving a getter from one group to the other changes what
    // callers meet when the asset is absent.
    for (auto get : {Settings::MusicDisabled, Settings::AdsDisabled, Settings::NightLight,
                     Settings::NoPersonalizedAds, Settings::RemoveAds,
                     Settings::FloatingDamageDisabled, Settings::FloatingStatusEffectDisabled})
        EXPECT_FALSE(get());
    for (auto get :
         {Settings::AgreementAccepted, Settings::AudioDisabled, Settings::ExtendOfflineEarnings,
          Settings::GrimoireUnlocked, Settings::TombsOfRuinUnlocked, Settings::ReliquaryUnlocked,
          Settings::PiggyBankUnlocked})
        EXPECT_THROW(get(), std::logic_error);
    // A setter has nowhere to store its value without the instance, so it throws instead of
    // dropping the change silently.
    EXPECT_THROW(Settings::SetRemoveAds(true), std::logic_error);
    EXPECT_THROW(Settings::MinionsUnlocked(), std::logic_error);
    EXPECT_THROW(Settings::TutorialVersion(), std::logic_error);
}

}  // namespace
}  // namespace dusk::test
