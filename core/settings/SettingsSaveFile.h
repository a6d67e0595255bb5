#pragma once
// The stored settings ("settings.save"). A new record has every flag false and no name or list.
#include <optional>
#include <string>
#include <vector>

#include "core/types/GeneratorType.h"
#include "platform/Record.h"

namespace dusk {

struct SettingsSaveFile {
    // Kept for the stored layout; never written, so always null.
    std::optional<std::string> Username;
    bool MusicDisabled = false;
    bool AudioDisabled = false;
    bool NightLight = false;
    bool AgreementAccepted = false;
    bool RemoveAds = false;
    bool ExtendOfflineEarnings = false;
    // Kids mode, held by the manager as adsDisabled.
    bool KidsMode = false;
    bool NoPersonalizedAds = false;
    bool GrimoireUnlocked = false;
    bool TombsOfRuinUnlocked = false;
    bool ReliquaryUnlocked = false;
    bool PiggyBankUnlocked = false;
    std::optional<std::vector<GeneratorType>> MinionsUnlocked;
    bool FloatingDamageDisabled = false;
    bool FloatingStatusEffectDisabled = false;

    bool operator==(const SettingsSaveFile&) const = default;
};
DUSK_RECORD(SettingsSaveFile, "SettingsSaveFile", (),
            (Username, MusicDisabled, AudioDisabled, NightLight, AgreementAccepted, RemoveAds,
             ExtendOfflineEarnings, KidsMode, NoPersonalizedAds, GrimoireUnlocked,
             TombsOfRuinUnlocked, ReliquaryUnlocked, PiggyBankUnlocked, MinionsUnlocked,
             FloatingDamageDisabled, FloatingStatusEffectDisabled))

}  // namespace dusk
