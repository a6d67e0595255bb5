/*
 * Loads the seasons from remote JSON and looks them up by month or by number. LoadConfig fills the
 * list that Current and Season search in order, so the first match wins over a duplicate. Both
 * return a reference into that list or to a shared empty season, so a result from the list is
 * invalid once LoadConfig runs again.
 */
#include "shop/BattlePassReference.h"

#include <algorithm>
#include <chrono>

#include "core/time/DateTimeManager.h"
#include "engine/Log.h"
#include "platform/Json.h"
#include "platform/remote/RemoteConfig.h"

namespace dusk::battle_pass {

namespace {
const BattlePassSeason kNoSeason{};
}

// The longer track decides: 30 free and 28 premium rewards give 30 tiers, so check a track's own
// size before indexing it.
int32_t BattlePassSeason::TierCount() const {
    return static_cast<int32_t>(std::max(Rewards.Free.size(), Rewards.Premium.size()));
}

const BattlePassSeason& BattlePassReference::Current() const {
    if (_seasonsData.empty()) return kNoSeason;
    const std::chrono::year_month_day day{
        std::chrono::floor<std::chrono::days>(DateTimeManager::EstNow())};
    const int month = static_cast<int>(static_cast<unsigned>(day.month()));
    const int year = static_cast<int>(day.year());
    for (const BattlePassSeason& s : _seasonsData)
        if (s.Date.Month == month && s.Date.Year == year) return s;
    return kNoSeason;
}

const BattlePassSeason& BattlePassReference::Season(int32_t number) const {
    for (const BattlePassSeason& s : _seasonsData)
        if (s.Number == number) return s;
    return kNoSeason;
}

void BattlePassReference::LoadConfig() {
    _seasonsData.clear();
    const auto remote = platform::RemoteConfigService::Instance().appConfig();
    for (const std::string& key : Seasons) {
        BattlePassSeason season;
        try {
            // With no remote configuration the key is read from an empty object.
            platform::json::Read(remote ? remote->GetJson(key, "{}") : "{}", season);
        } catch (const std::exception& e) {
            engine::Log::Error(
                "BattlePass: season \"{}\" does not read ({}); later seasons are "
                "not loaded",
                key, e.what());
            return;
        }
        _seasonsData.push_back(std::move(season));
    }
}

std::string BattlePassReference::Fault() const {
    if (TierExpCost.empty()) return "TierExpCost is empty";
    // A TierExpCost of {100, 0} fails here on its second entry.
    if (std::ranges::any_of(TierExpCost, [](int32_t c) { return c < 1; }))
        return "a TierExpCost below 1";
    return {};
}

}  // namespace dusk::battle_pass
