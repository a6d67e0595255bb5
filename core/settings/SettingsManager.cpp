/*
 * Keeps the player's settings as plain fields on one configuration asset, with static getters and
 * setters that reach it through the registered instance. Bind fills the asset's own values, and
 * OnEnable subscribes LoadSaveFile to the store's load event, which replaces the saved fields with
 * those of the record. A flag setter goes through Set, which changes the field, runs the side
 * effect and enqueues a new record. CreateSaveData and LoadSaveFile mirror each other, so a new
 * saved field has to be added to both.
 */
#include "core/settings/SettingsManager.h"

#include <stdexcept>

#include "core/save/DataManager.h"
#include "engine/Log.h"
#include "engine/audio/AudioMixer.h"
#include "platform/FormatError.h"
#include "platform/Json.h"
#include "platform/Nrbf.h"
#include "platform/app/Links.h"

namespace dusk {

namespace {

// What the asset file sets; everything else starts at its default.
struct SettingsAsset {
    std::string audioMixer;  // "Main" or empty
    std::string TermsURL;
    std::string PrivacyURL;
    int32_t tutorialVersion = 1;
};
DUSK_RECORD(SettingsAsset, "SettingsManager+SettingsAsset", (),
            (audioMixer, TermsURL, PrivacyURL, tutorialVersion))

}  // namespace

// Reads into a temporary and checks the mixer name before assigning, so a rejected name throws
// while the current settings are still unchanged.
void SettingsManager::Bind(std::string_view json) {
    // The temporary starts from the current values; a mixer already bound is written back as its
    // name, since the asset holds text and the field a pointer.
    SettingsAsset values{audioMixer ? "Main" : "", TermsURL, PrivacyURL, tutorialVersion};
    platform::json::Read(json, values);
    if (!values.audioMixer.empty() && values.audioMixer != "Main")
        throw platform::FormatError("audioMixer: no mixer named \"" + values.audioMixer + "\"");
    // An empty name leaves the pointer null, and ApplyLevel then does nothing.
    audioMixer = values.audioMixer.empty() ? nullptr : &engine::AudioMixer::Main();
    TermsURL = std::move(values.TermsURL);
    PrivacyURL = std::move(values.PrivacyURL);
    tutorialVersion = values.tutorialVersion;
}

// The base registers this object as the instance; without that call the static accessors would not
// know it.
void SettingsManager::OnEnable() {
    ScriptableSingletonManager::OnEnable();
    DataManager::OnLoad.Add(this, &SettingsManager::LoadSaveFile);
}

void SettingsManager::OnDisable() {
    DataManager::OnLoad.Remove(this, &SettingsManager::LoadSaveFile);
}

// For callers that cannot go on without settings: a missing asset throws here instead of giving a
// null pointer.
SettingsManager& SettingsManager::Required() {
    SettingsManager* m = Instance();
    if (!m) throw std::logic_error("SettingsManager: there is no settings asset");
    return *m;
}

bool SettingsManager::Get(Flag flag) { return Required().*flag; }

// Reads the flag as false when there is no asset. MusicDisabled() then returns false, while
// AudioDisabled(), which uses Get, throws.
bool SettingsManager::GetOrFalse(Flag flag) {
    SettingsManager* m = Instance();
    return m && m->*flag;
}

// The order matters: the field changes first, so a handler of AdsSettingsChanged that asks a
// getter sees the new value, and Save comes last, so the enqueued record holds it. An unchanged
// value still runs the effect and enqueues a record.
void SettingsManager::Set(Flag flag, bool value, Effect effect) {
    SettingsManager& m = Required();
    m.*flag = value;
    switch (effect) {
        case Effect::AdsSettings:
            AdsSettingsChanged.Raise();
            break;
        case Effect::SfxLevel:
            m.ApplyLevel("SFXVolume", value);
            break;
        case Effect::MusicLevel:
            m.ApplyLevel("MusicVolume", value);
            break;
        case Effect::None:
            break;
    }
    m.Save();
}

// Takes the "disabled" flag, not a volume: true sets kSilentDb, false sets 0 dB, which is
// unattenuated.
void SettingsManager::ApplyLevel(std::string_view parameter, bool disabled) {
    if (audioMixer) audioMixer->SetFloat(parameter, disabled ? engine::AudioMixer::kSilentDb : 0);
}

bool SettingsManager::AgreementAccepted() { return Get(&SettingsManager::agreementAccepted); }
void SettingsManager::SetAgreementAccepted(bool v) {
    Set(&SettingsManager::agreementAccepted, v, Effect::AdsSettings);
}
bool SettingsManager::AudioDisabled() { return Get(&SettingsManager::audioDisabled); }
// Despite its broad name the flag silences only the SFXVolume parameter; music has its own flag
// and level.
void SettingsManager::SetAudioDisabled(bool v) {
    Set(&SettingsManager::audioDisabled, v, Effect::SfxLevel);
}
bool SettingsManager::MusicDisabled() { return GetOrFalse(&SettingsManager::musicDisabled); }
void SettingsManager::SetMusicDisabled(bool v) {
    Set(&SettingsManager::musicDisabled, v, Effect::MusicLevel);
}
bool SettingsManager::AdsDisabled() { return GetOrFalse(&SettingsManager::adsDisabled); }
void SettingsManager::SetAdsDisabled(bool v) {
    Set(&SettingsManager::adsDisabled, v, Effect::AdsSettings);
}
bool SettingsManager::NoPersonalizedAds() {
    return GetOrFalse(&SettingsManager::noPersonalizedAds);
}
void SettingsManager::SetNoPersonalizedAds(bool v) {
    Set(&SettingsManager::noPersonalizedAds, v, Effect::AdsSettings);
}
bool SettingsManager::RemoveAds() { return GetOrFalse(&SettingsManager::removeAds); }
void SettingsManager::SetRemoveAds(bool v) { Set(&SettingsManager::removeAds, v); }
bool SettingsManager::ExtendOfflineEarnings() {
    return Get(&SettingsManager::extendOfflineEarnings);
}
void SettingsManager::SetExtendOfflineEarnings(bool v) {
    Set(&SettingsManager::extendOfflineEarnings, v);
}
bool SettingsManager::NightLight() { return GetOrFalse(&SettingsManager::nightLight); }
void SettingsManager::SetNightLight(bool v) { Set(&SettingsManager::nightLight, v); }
void SettingsManager::OpenLink(std::string_view url) {
    engine::Log::Info("SettingsManager: opening {}", url);
}

bool SettingsManager::GrimoireUnlocked() { return Get(&SettingsManager::grimoireUnlocked); }
void SettingsManager::SetGrimoireUnlocked(bool v) { Set(&SettingsManager::grimoireUnlocked, v); }
bool SettingsManager::TombsOfRuinUnlocked() { return Get(&SettingsManager::tombsOfRuinUnlocked); }
void SettingsManager::SetTombsOfRuinUnlocked(bool v) {
    Set(&SettingsManager::tombsOfRuinUnlocked, v);
}
bool SettingsManager::ReliquaryUnlocked() { return Get(&SettingsManager::reliquaryUnlocked); }
void SettingsManager::SetReliquaryUnlocked(bool v) { Set(&SettingsManager::reliquaryUnlocked, v); }
bool SettingsManager::PiggyBankUnlocked() { return Get(&SettingsManager::piggyBankUnlocked); }
void SettingsManager::SetPiggyBankUnlocked(bool v) { Set(&SettingsManager::piggyBankUnlocked, v); }
bool SettingsManager::FloatingDamageDisabled() {
    return GetOrFalse(&SettingsManager::floatingDamageDisabled);
}
void SettingsManager::SetFloatingDamageDisabled(bool v) {
    Set(&SettingsManager::floatingDamageDisabled, v);
}
bool SettingsManager::FloatingStatusEffectDisabled() {
    return GetOrFalse(&SettingsManager::floatingStatusEffectDisabled);
}
void SettingsManager::SetFloatingStatusEffectDisabled(bool v) {
    Set(&SettingsManager::floatingStatusEffectDisabled, v);
}

// Creates the list on first use, so callers get a reference even when the loaded record had none.
// Changes made through the reference are not enqueued until something calls Save.
std::vector<GeneratorType>& SettingsManager::MinionsUnlocked() {
    SettingsManager& m = Required();
    if (!m.minionsUnlocked) m.minionsUnlocked.emplace();
    return *m.minionsUnlocked;
}

// Comes from the asset through Bind and is not part of the save record, so a load leaves it alone.
int32_t SettingsManager::TutorialVersion() { return Required().tutorialVersion; }

// Appends before saving so the record includes the new type. There is no duplicate check: adding
// the same type twice stores it twice.
void SettingsManager::AddMinionTypeUnlocked(GeneratorType type) {
    MinionsUnlocked().push_back(type);
    Required().Save();
}

void SettingsManager::AcceptAgreement() { SetAgreementAccepted(true); }

void SettingsManager::PressedTOS() { platform::Links::OpenURL(TermsURL); }

void SettingsManager::PressedPP() { platform::Links::OpenURL(PrivacyURL); }

void SettingsManager::Save() { DataManager::Enqueue(StaticKey, CreateSaveData()); }

// Builds a separate record on each call, so flags changed later do not alter one already enqueued.
std::shared_ptr<SettingsSaveFile> SettingsManager::CreateSaveData() {
    auto save = std::make_shared<SettingsSaveFile>();
    save->MusicDisabled = musicDisabled;
    save->AudioDisabled = audioDisabled;
    save->NightLight = nightLight;
    save->AgreementAccepted = agreementAccepted;
    save->RemoveAds = removeAds;
    save->ExtendOfflineEarnings = extendOfflineEarnings;
    // The record calls this flag KidsMode; LoadSaveFile maps it back to adsDisabled, and both
    // sides must keep the pairing.
    save->KidsMode = adsDisabled;
    save->NoPersonalizedAds = noPersonalizedAds;
    save->GrimoireUnlocked = grimoireUnlocked;
    save->TombsOfRuinUnlocked = tombsOfRuinUnlocked;
    save->ReliquaryUnlocked = reliquaryUnlocked;
    save->PiggyBankUnlocked = piggyBankUnlocked;
    if (!minionsUnlocked) minionsUnlocked.emplace();  // read through the property
    save->MinionsUnlocked = minionsUnlocked;
    save->FloatingDamageDisabled = floatingDamageDisabled;
    save->FloatingStatusEffectDisabled = floatingStatusEffectDisabled;
    return save;
}

// Without a stored record the fields take the defaults of a new SettingsSaveFile, whereas a record
// of another class returns early and leaves fields and mixer levels as they were.
void SettingsManager::LoadSaveFile() {
    const platform::Object record = DataManager::LoadSave(*this);
    std::shared_ptr<SettingsSaveFile> save = record.Share<SettingsSaveFile>();
    if (record && !save) {
        engine::Log::Info(
            "<color=red>SettingsManager: {} does not hold a SettingsSaveFile; settings "
            "kept</color>",
            StaticKey);
        return;
    }
    if (!save) save = std::make_shared<SettingsSaveFile>();
    musicDisabled = save->MusicDisabled;
    audioDisabled = save->AudioDisabled;
    nightLight = save->NightLight;
    agreementAccepted = save->AgreementAccepted;
    removeAds = save->RemoveAds;
    extendOfflineEarnings = save->ExtendOfflineEarnings;
    adsDisabled = save->KidsMode;
    noPersonalizedAds = save->NoPersonalizedAds;
    grimoireUnlocked = save->GrimoireUnlocked;
    tombsOfRuinUnlocked = save->TombsOfRuinUnlocked;
    reliquaryUnlocked = save->ReliquaryUnlocked;
    piggyBankUnlocked = save->PiggyBankUnlocked;
    // May be empty after this; MinionsUnlocked and CreateSaveData create the list when they need
    // it.
    minionsUnlocked = save->MinionsUnlocked;
    floatingDamageDisabled = save->FloatingDamageDisabled;
    floatingStatusEffectDisabled = save->FloatingStatusEffectDisabled;
    // The fields were assigned directly, not through Set, so the mixer has to be brought in line
    // here. With audioDisabled true and musicDisabled false, effects go to kSilentDb and music to
    // 0 dB.
    ApplyLevel("SFXVolume", audioDisabled);
    ApplyLevel("MusicVolume", musicDisabled);
}

}  // namespace dusk
