#pragma once
// TombsOfRuinSettings, TombsOfRuinSettingsReference: the daily tokens, the ad tokens and the
// scenery of every tomb battle.
#include <cstdint>
#include <string>

#include "battle/flow/IBattleContext.h"
#include "core/config/CheckedRemoteReferenceData.h"
#include "platform/Record.h"

namespace dusk {

struct TombsOfRuinSettings {
    int32_t tokensPerDay = 10;
    bool allowAds = true;
    int32_t adsPerDay = 2;
    battle::BattleEnvironment environment = battle::BattleEnvironment::Unknown;
    bool operator==(const TombsOfRuinSettings&) const = default;
};
DUSK_RECORD(TombsOfRuinSettings, "Quillmoss.Campaign.TombsOfRuinSettings", (),
            (tokensPerDay, allowAds, adsPerDay, environment))

// Negative counts would take tokens at each refill or never end the ad offers' count.
inline std::string ValidationError(const TombsOfRuinSettings& s) {
    if (s.tokensPerDay < 0 || s.tokensPerDay > 1000) return "tokensPerDay is not from 0 to 1000";
    if (s.adsPerDay < 0 || s.adsPerDay > 1000) return "adsPerDay is not from 0 to 1000";
    return {};
}

class TombsOfRuinSettingsReference : public CheckedRemoteReferenceData<TombsOfRuinSettings> {};

}  // namespace dusk
