/*
 * Checks a lootable-enemies record section by section and returns the first problem found, or an
 * empty string, which CheckedRemoteReferenceData takes as acceptance. Absent sections are skipped.
 */
#include "core/config/LootableEnemiesReference.h"

#include "core/config/RangeCheck.h"
#include "core/rewards/RewardRange.h"

namespace dusk {

std::string ValidationError(const LootableEnemiesReference& r) {
    if (r.Settings) {
        const LootableEnemiesSettings& s = *r.Settings;
        // Only the first failure is kept, so max_total is tested before it bounds min_total: with
        // max_total 5, a min_total of 6 is refused. wave_devision_number starts at 1, so zero is
        // refused too.
        if (std::string why = RangeCheck()
                                  .Field("max_total", s.max_total, 0, 1000)
                                  .Field("min_total", s.min_total, 0, s.max_total)
                                  .Field("wave_devision_number", s.wave_devision_number, 1, 1000)
                                  .Field("max_wave", s.max_wave, 0, 1000)
                                  .Error();
            !why.empty())
            return why;
    }
    if (r.Rewards)
        for (const auto* list : {&r.Rewards->Blue, &r.Rewards->Gold})
            for (const RewardConfig& reward : *list)
                if (std::string why = RewardRangeError(reward, "reward"); !why.empty()) return why;
    if (r.Rarity_Chance_Percentage &&
        (r.Rarity_Chance_Percentage->blue < 0 || r.Rarity_Chance_Percentage->gold < 0))
        return "a negative rarity chance";
    return {};
}

}  // namespace dusk
