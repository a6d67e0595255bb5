#pragma once
// The player's choices (sound, music, kids mode, personalised ads, floating combat texts), the
// terms agreement, the two bought perks and the unlock flags of features already revealed.
// Every value is reached through a static property; every setter stores the value and queues
// the whole record under "settings.save". The flags hold their defaults (all false) until the
// save store's first load, which overwrites whatever was set before it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/IDataProvider.h"
#include "core/save/SaveProviders.h"
#include "core/save/ScriptableSingletonManager.h"
#include "core/settings/SettingsSaveFile.h"
#include "core/types/GeneratorType.h"
#include "engine/Event.h"

namespace dusk::engine {
class AudioMixer;
}

namespace dusk {

class SettingsManager : public ScriptableSingletonManager<SettingsManager>, public IDataProvider {
  public:
    static constexpr const char* StaticKey = "settings.save";

    // The mixer whose "SFXVolume" and "MusicVolume" the audio choices drive; none skips that
    // step. The asset names it ("Main", the engine's mixer).
    engine::AudioMixer* audioMixer = nullptr;
    std::string TermsURL;
    std::string PrivacyURL;
    // Never saved; tutorial views show only from their minimum version on.
    int32_t tutorialVersion = 1;

    // Called when the agreement, kids mode or the personalised-ads choice changes.
    static inline engine::StaticEvent<> AdsSettingsChanged;

    // --- static properties: each setter queues a save, also when the value does not change.
    // Getters marked "false without a manager" read false when there is no settings asset; the
    // rest, and every setter, throw std::logic_error then.
    static bool AgreementAccepted();
    static void SetAgreementAccepted(bool value);  // calls AdsSettingsChanged first
    static bool AudioDisabled();
    static void SetAudioDisabled(bool value);  // "SFXVolume" -80 dB when off, else 0
    static bool MusicDisabled();               // false without a manager
    static void SetMusicDisabled(bool value);  // "MusicVolume" -80 dB when off, else 0
    // Kids mode: no rewarded ads, and the ad service treats the user as age-restricted.
    static bool AdsDisabled();                     // false without a manager
    static void SetAdsDisabled(bool value);        // calls AdsSettingsChanged first
    static bool NoPersonalizedAds();               // false without a manager
    static void SetNoPersonalizedAds(bool value);  // calls AdsSettingsChanged first
    static bool RemoveAds();                       // false without a manager
    static void SetRemoveAds(bool value);
    static bool ExtendOfflineEarnings();
    static void SetExtendOfflineEarnings(bool value);
    static bool NightLight();  // false without a manager
    static void SetNightLight(bool value);
    static bool GrimoireUnlocked();
    static void SetGrimoireUnlocked(bool value);
    static bool TombsOfRuinUnlocked();
    static void SetTombsOfRuinUnlocked(bool value);
    static bool ReliquaryUnlocked();
    static void SetReliquaryUnlocked(bool value);
    static bool PiggyBankUnlocked();
    static void SetPiggyBankUnlocked(bool value);
    static bool FloatingDamageDisabled();  // false without a manager
    static void SetFloatingDamageDisabled(bool value);
    static bool FloatingStatusEffectDisabled();  // false without a manager
    static void SetFloatingStatusEffectDisabled(bool value);
    // Minion types whose reveal the tutorial has shown; an absent list becomes an empty one.
    static std::vector<GeneratorType>& MinionsUnlocked();
    static int32_t TutorialVersion();

    // Logs a link the settings screen opens (the screen opens it through the platform).
    static void OpenLink(std::string_view url);
    // Appends the type (the caller checks it is not listed yet) and saves.
    static void AddMinionTypeUnlocked(GeneratorType type);

    // Button actions.
    void AcceptAgreement();
    // Open the terms of service or the privacy policy in the browser.
    void PressedTOS();
    void PressedPP();

    void Save();
    std::shared_ptr<SettingsSaveFile> CreateSaveData();
    // The save store's load handler. A stored record of another class keeps the current values
    // (and says so in the log) instead of failing the load for every later listener.
    void LoadSaveFile();

    std::string Key() const override { return StaticKey; }
    void Bind(std::string_view json) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    enum class Effect { None, AdsSettings, SfxLevel, MusicLevel };
    using Flag = bool SettingsManager::*;

    static SettingsManager& Required();
    static bool Get(Flag flag);
    static bool GetOrFalse(Flag flag);
    static void Set(Flag flag, bool value, Effect effect = Effect::None);
    void ApplyLevel(std::string_view parameter, bool disabled);

    bool agreementAccepted = false;
    bool audioDisabled = false;
    bool extendOfflineEarnings = false;
    bool adsDisabled = false;
    bool musicDisabled = false;
    bool nightLight = false;
    bool noPersonalizedAds = false;
    bool removeAds = false;
    bool grimoireUnlocked = false;
    bool tombsOfRuinUnlocked = false;
    bool reliquaryUnlocked = false;
    bool piggyBankUnlocked = false;
    std::optional<std::vector<GeneratorType>> minionsUnlocked;
    bool floatingDamageDisabled = false;
    bool floatingStatusEffectDisabled = false;
};
DUSK_SAVE_PROVIDER(SettingsManager, SettingsSaveFile)

}  // namespace dusk
