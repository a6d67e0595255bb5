#pragma once
// The saved state of the idle income, under "income.save".
#include <cstdint>
#include <vector>

#include "core/time/DateTimeManager.h"
#include "core/types/GeneratorType.h"
#include "economy/CurrencyDouble.h"
#include "economy/CurrencyInt.h"
#include "platform/Record.h"

namespace dusk {

struct IncomeRuntimeData {
    int32_t reliquaryCampaignLevel = 0;
    int32_t reliquaryBloodLevel = 0;
    std::vector<CurrencyDouble> stash;  // at most one entry per currency
    int64_t lastUpdatedAt = 0;          // stored date-time form (ticks and kind)
    int64_t lastCollectedAt = 0;
    bool maxed = false;  // the cap was reached: no accrual until the next collection
    bool premiumUnlocked = false;
    std::vector<CurrencyDouble> tempStash;  // battle gains waiting to be paid
    // Battle cards (rank 1, level 1) waiting for the inventory, one entry per card.
    std::vector<GeneratorType> tempCards;

    // Both times at network now.
    IncomeRuntimeData();
    bool operator==(const IncomeRuntimeData&) const = default;

    // The 64-bit stored form of a UTC time, and back (the kind bits are dropped on reading).
    static int64_t ToStored(DateTime t);
    static DateTime FromStored(int64_t stored);

    DateTime LastUpdatedDateTime() const { return FromStored(lastUpdatedAt); }
    void SetLastUpdatedDateTime(DateTime t) { lastUpdatedAt = ToStored(t); }
    DateTime LastCollectedDateTime() const { return FromStored(lastCollectedAt); }
    void SetLastCollectedDateTime(DateTime t) { lastCollectedAt = ToStored(t); }

    int32_t ReliquaryCampaignLevel() const { return reliquaryCampaignLevel; }
    int32_t ReliquaryBloodLevel() const { return reliquaryBloodLevel; }
    bool PremiumUnlocked() const { return premiumUnlocked; }
    bool Maxed() const { return maxed; }
    const std::vector<CurrencyDouble>& Stash() const { return stash; }
    const std::vector<CurrencyDouble>& TempStash() const { return tempStash; }

    // Merges gains into the stash (same currency: added; else appended) and stamps
    // lastUpdatedAt with network now.
    void Add(const std::vector<CurrencyDouble>& gained);
    // Takes the paid whole amounts off the stash (first entry of each currency); fractions
    // stay.
    void Subtract(const std::vector<CurrencyInt>& paid);
    // Subtract, then both times at network now and maxed cleared.
    void Collect(const std::vector<CurrencyInt>& paid);
    // An empty stash, both times at network now, maxed cleared.
    void Reset();

    // Merges `gained` into `pile` by currency, as the stash and the temporary pile do.
    static void Merge(std::vector<CurrencyDouble>& pile, const std::vector<CurrencyDouble>& gained);
};
DUSK_RECORD(IncomeRuntimeData, "Quillmoss.Viri.IncomeRuntimeData", (),
            (reliquaryCampaignLevel, reliquaryBloodLevel, stash, lastUpdatedAt, lastCollectedAt,
             maxed, premiumUnlocked, tempStash, tempCards))

}  // namespace dusk
