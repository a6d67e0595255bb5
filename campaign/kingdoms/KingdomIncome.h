/*
 * Holds three income amounts as one comparable value, together with the settings of the linear
 * formula that derives them from a number of cleared stages. Each amount is a base plus a growth
 * per cleared stage, and hearts also wait for a minimum count.
 */
#pragma once
// KingdomIncome, KingdomIncomeConfig: hourly income summaries of a kingdom.
#include <cstdint>

#include "platform/Record.h"

namespace dusk {

struct KingdomIncome {
    double heartsIncome = 0;
    int32_t soulsIncome = 0;
    int32_t netherIncome = 0;

    KingdomIncome() = default;
    KingdomIncome(double hearts, int32_t souls, int32_t nether)
        : heartsIncome(hearts), soulsIncome(souls), netherIncome(nether) {}
    // Whole amounts from incomes, truncated, saturating at the 32-bit range.
    static KingdomIncome FromRates(double hearts, double souls, double nether);
    double HeartsIncome() const { return heartsIncome; }
    int32_t SoulsIncome() const { return soulsIncome; }
    int32_t NetherIncome() const { return netherIncome; }
    bool operator==(const KingdomIncome&) const = default;
};
DUSK_RECORD(KingdomIncome, "Quillmoss.Campaign.KingdomIncome", (),
            (heartsIncome, soulsIncome, netherIncome))

struct KingdomIncomeConfig {
    int32_t netherBase = 792;
    int32_t netherGrowth = 72;
    int32_t soulsBase = 36;
    int32_t soulsGrowth = 3;
    // Inclusive: below this count hearts are zero, without even the base.
    int32_t heartsMinCleared = 45;
    double heartsBase = 0.1;
    // Multiplies the whole cleared count, not just the stages past the minimum, so hearts start
    // with a jump.
    double heartsGrowth = 0.01;

    KingdomIncome Income(int32_t clearedStages) const;
};
DUSK_RECORD(KingdomIncomeConfig, "Quillmoss.Campaign.KingdomIncomeConfig", (),
            (netherBase, netherGrowth, soulsBase, soulsGrowth, heartsMinCleared, heartsBase,
             heartsGrowth))

}  // namespace dusk
