/*
 * Works out a currency's daily rate by testing progress against the unlock point, then walking the
 * stages reached and adding growth for those inside the growth window.
 */
#include "economy/KingdomCurrencyIncomeDefinition.h"

#include <algorithm>
#include <cmath>

#include "core/types/StageDifficulty.h"

namespace dusk {

namespace {
constexpr int32_t kStagesPerDifficulty = 45;
constexpr int32_t kLastDifficulty = static_cast<int32_t>(StageDifficulty::Impossible);

int32_t Rank(StageDifficulty d) { return static_cast<int32_t>(d); }

// Cents, halves to even (the default rounding mode).
double RoundCents(double v) { return std::nearbyint(v * 100.0) / 100.0; }
}  // namespace

CurrencyDouble KingdomCurrencyIncomeDefinition::Value(const KingdomState& progress) const {
    const int32_t u = Rank(unlocked.difficulty);
    const int32_t s0 = growthStart ? Rank(growthStart->difficulty) : u;
    const int32_t s1 = growthStop ? Rank(growthStop->difficulty) : kLastDifficulty;
    // Without a start the growth counts from where the rate starts; without a stop, to the end.
    const int32_t firstStage = growthStart ? growthStart->stage : unlocked.stage;
    const int32_t lastStage = growthStop ? growthStop->stage : kStagesPerDifficulty;
    const int32_t d = Rank(progress.difficulty);
    // Progress past the last stage of a difficulty adds nothing more, and a negative stage counts
    // as none.
    const int32_t c = std::clamp(progress.stage, 0, kStagesPerDifficulty);

    // A lower difficulty pays nothing until its stage count is full; at 45 it passes this test and
    // gets at least startValue.
    if ((d < u && c < kStagesPerDifficulty) || (d == u && c < unlocked.stage))
        return {currency, 0.0};

    double amount = startValue;
    // Both window ends are inclusive. With startValue 5, growth 0.5, a window from stage 10 and
    // progress at stage 12 of the same difficulty, stages 10, 11 and 12 count and the result is
    // 6.5.
    for (int32_t i = std::max(0, s0); i <= std::min(d, s1); ++i) {
        for (int32_t j = 1; j <= kStagesPerDifficulty; ++j) {
            if (i == d && j > c) break;
            if (i == s0 && j < firstStage) continue;
            if (i == s1 && j > lastStage) break;
            amount += growthPerStage;
        }
    }
    return {currency, RoundCents(amount)};
}

}  // namespace dusk
