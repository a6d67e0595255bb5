/*
 * Keeps the idle income record consistent: amounts are merged and subtracted by currency, and
 * times are converted between clock values and their stored 64-bit form. Add moves only the update
 * time, while Collect and Reset restart both times and lift the maxed flag, so accrual can resume.
 */
#include "economy/IncomeRuntimeData.h"

#include <algorithm>

#include "platform/Values.h"

namespace dusk {

IncomeRuntimeData::IncomeRuntimeData() {
    const int64_t now = ToStored(DateTimeManager::UtcNow());
    lastUpdatedAt = now;
    lastCollectedAt = now;
}

int64_t IncomeRuntimeData::ToStored(DateTime t) {
    return platform::DateTime{DateTimeManager::ToTicks(t), platform::DateTime::Kind::Utc}
        .ToBinary();
}

DateTime IncomeRuntimeData::FromStored(int64_t stored) {
    return DateTimeManager::FromTicks(platform::DateTime::FromBinary(stored).ticks);
}

void IncomeRuntimeData::Merge(std::vector<CurrencyDouble>& pile,
                              const std::vector<CurrencyDouble>& gained) {
    for (const CurrencyDouble& g : gained) {
        auto it = std::find_if(pile.begin(), pile.end(),
                               [&](const CurrencyDouble& e) { return e.type == g.type; });
        if (it != pile.end())
            it->amount += g.amount;
        else
            pile.push_back(g);
    }
}

void IncomeRuntimeData::Add(const std::vector<CurrencyDouble>& gained) {
    Merge(stash, gained);
    SetLastUpdatedDateTime(DateTimeManager::UtcNow());
}

// A currency without an entry is skipped, and nothing stops an amount at zero, so the caller
// passes amounts read from this stash: 12.7 less a paid 12 leaves 0.7.
void IncomeRuntimeData::Subtract(const std::vector<CurrencyInt>& paid) {
    for (const CurrencyInt& p : paid) {
        auto it = std::find_if(stash.begin(), stash.end(),
                               [&](const CurrencyDouble& e) { return e.type == p.type; });
        if (it != stash.end()) it->amount -= p.amount;
    }
}

void IncomeRuntimeData::Collect(const std::vector<CurrencyInt>& paid) {
    Subtract(paid);
    // One clock reading serves both fields, so the next accrual and the next cap start from the
    // same instant.
    const int64_t now = ToStored(DateTimeManager::UtcNow());
    lastUpdatedAt = now;
    lastCollectedAt = now;
    maxed = false;
}

void IncomeRuntimeData::Reset() {
    stash.clear();
    const int64_t now = ToStored(DateTimeManager::UtcNow());
    lastUpdatedAt = now;
    lastCollectedAt = now;
    maxed = false;
}

}  // namespace dusk
