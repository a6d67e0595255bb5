/*
 * Computes daily kingdom rates from stage progress, reads the reliquary tables and maintains the
 * saved stash with its two timestamps. Gains enter the stash through Add, and whole amounts leave
 * it through Collect, which also restarts the clock and lifts the cap flag. Times are stored in a
 * packed 64-bit form, so they pass through ToStored and FromStored.
 */
#include "economy/IncomeRecords.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace dusk {

namespace {
constexpr int32_t kStagesPerDifficulty = 45;
constexpr int32_t kLastDifficulty = static_cast<int32_t>(StageDifficulty::Impossible);

// Value compares these numbers and loops over them, so difficulties must be numbered in play order
// without gaps.
int32_t Rank(StageDifficulty d) { return static_cast<int32_t>(d); }

// Cents, halves to even (the default rounding mode).
double RoundCents(double v) { return std::nearbyint(v * 100.0) / 100.0; }

size_t Clamped(const std::vector<double>& table, int32_t level) {
    if (table.empty()) throw std::out_of_range("an empty reliquary table");
    return static_cast<size_t>(
        std::clamp<int32_t>(level, 0, static_cast<int32_t>(table.size()) - 1));
}

double At(const std::vector<double>& table, int32_t level) {
    if (level < 0 || static_cast<size_t>(level) >= table.size())
        throw std::out_of_range("a reliquary level outside its table");
    return table[static_cast<size_t>(level)];
}
}  // namespace

// Adds growthPerStage to startValue for each counted stage reached. With the rate unlocked at
// stage 10 of the first difficulty, startValue 100, growth 2 and no start or stop, stage 12 counts
// stages 10, 11 and 12 and gives 106; the unlock stage itself counts.
CurrencyDouble KingdomCurrencyIncomeDefinition::Value(const KingdomState& progress) const {
    const int32_t u = Rank(unlocked.difficulty);
    const int32_t s0 = growthStart ? Rank(growthStart->difficulty) : u;
    const int32_t s1 = growthStop ? Rank(growthStop->difficulty) : kLastDifficulty;
    // Without a start the growth counts from where the rate starts; without a stop, to the end.
    const int32_t firstStage = growthStart ? growthStart->stage : unlocked.stage;
    const int32_t lastStage = growthStop ? growthStop->stage : kStagesPerDifficulty;
    const int32_t d = Rank(progress.difficulty);
    // Stages below 0 or above 45 are pulled into range, so the comparisons with a full difficulty
    // hold.
    const int32_t c = std::clamp(progress.stage, 0, kStagesPerDifficulty);

    // Stage 45 passes the first test, so finishing the difficulty just below the unlock already
    // pays startValue, with no growth unless growthStart lies earlier.
    if ((d < u && c < kStagesPerDifficulty) || (d == u && c < unlocked.stage))
        return {currency, 0.0};

    double amount = startValue;
    for (int32_t i = std::max(0, s0); i <= std::min(d, s1); ++i) {
        for (int32_t j = 1; j <= kStagesPerDifficulty; ++j) {
            // Only the current difficulty is cut at the reached stage; earlier ones run through
            // all 45, within the start and stop limits. When start and stop share a difficulty,
            // both limits apply to it.
            if (i == d && j > c) break;
            if (i == s0 && j < firstStage) continue;
            if (i == s1 && j > lastStage) break;
            amount += growthPerStage;
        }
    }
    // Rounded once, after the sum, so rounding errors do not build up per stage; 0.125 becomes
    // 0.12.
    return {currency, RoundCents(amount)};
}

CurrencyDouble KingdomCurrencyIncomeDefinitions::Income(CurrencyType currency,
                                                        const KingdomState& state) const {
    for (const KingdomCurrencyIncomeDefinition& d : currencyDefinitions)
        if (d.currency == currency) return d.Value(state);
    return {currency, 0.0};
}

double KingdomCurrencyIncomeDefinitions::IncomeValue(CurrencyType currency,
                                                     const KingdomState& state) const {
    return Income(currency, state).amount;
}

std::vector<double> IncomeConfiguration::DefaultCampaignModifiers() {
    std::vector<double> v(kLevels);
    // Percent points, not a factor: level 3 stores 15, which CampaignModifier turns into 1.15.
    for (int i = 0; i < kLevels; ++i) v[static_cast<size_t>(i)] = 5.0 * i;
    return v;
}
std::vector<double> IncomeConfiguration::DefaultCampaignCosts() {
    std::vector<double> v(kLevels);
    for (int i = 1; i < kLevels; ++i) v[static_cast<size_t>(i)] = 20.0 + 25.0 * (i - 1);
    return v;
}
std::vector<double> IncomeConfiguration::DefaultBloodModifiers() {
    std::vector<double> v(kLevels);
    // The loop starts at 1 to leave level 0 at 0, since the formula would give -10 there.
    for (int i = 1; i < kLevels; ++i) v[static_cast<size_t>(i)] = 5.0 + 15.0 * (i - 1);
    return v;
}
std::vector<double> IncomeConfiguration::DefaultBloodCosts() {
    std::vector<double> v(kLevels);
    for (int i = 0; i < kLevels; ++i) v[static_cast<size_t>(i)] = 30.0 * i;
    return v;
}

double IncomeConfiguration::CampaignModifier(int32_t level) const {
    return campaignModifierLookup[Clamped(campaignModifierLookup, level)] / 100.0 + 1.0;
}
// Not clamped, unlike the modifier: with the default tables level 31 throws instead of quoting the
// price of level 30.
double IncomeConfiguration::CampaignCost(int32_t level) const {
    return At(campaignCostLookup, level);
}
double IncomeConfiguration::BloodIncome(int32_t level) const {
    return bloodModifierLookup[Clamped(bloodModifierLookup, level)] / 24.0;
}
double IncomeConfiguration::BloodCost(int32_t level) const { return At(bloodCostLookup, level); }

// Gives the first problem found; an empty string means the configuration is accepted.
std::string ValidationError(const IncomeConfiguration& c) {
    const size_t n = c.campaignModifierLookup.size();
    if (n == 0) return "an empty reliquary table";
    if (c.campaignCostLookup.size() != n || c.bloodModifierLookup.size() != n ||
        c.bloodCostLookup.size() != n)
        return "reliquary tables of different lengths";
    if (!(c.hourCap > 0)) return "an hour cap that is not positive";
    return {};
}

// The emptiness test reads the parameter, which works because size is declared before currencies
// and so is initialised before the list is moved away. Swapping the two members would make every
// size None.
IncomeViewModel::IncomeViewModel(dusk::PileSize size_, std::vector<CurrencyInt> currencies_)
    : size(currencies_.empty() ? dusk::PileSize::None : size_),
      currencies(std::move(currencies_)) {}

IncomeRuntimeData::IncomeRuntimeData() {
    // One reading of the clock serves both fields, so they start out equal.
    const int64_t now = ToStored(DateTimeManager::UtcNow());
    lastUpdatedAt = now;
    lastCollectedAt = now;
}

// The result packs the kind together with the ticks, so it is not a plain tick count; convert it
// back before doing time arithmetic.
int64_t IncomeRuntimeData::ToStored(DateTime t) {
    return platform::DateTime{DateTimeManager::ToTicks(t), platform::DateTime::Kind::Utc}
        .ToBinary();
}

DateTime IncomeRuntimeData::FromStored(int64_t stored) {
    return DateTimeManager::FromTicks(platform::DateTime::FromBinary(stored).ticks);
}

// Entries appended here are found by later gains in the same call: Blood 2 and Blood 3 merged into
// an empty pile leave one entry of 5. This keeps a pile at one entry per currency.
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
    // Stamped even when nothing was gained, so the time up to now counts as settled.
    SetLastUpdatedDateTime(DateTimeManager::UtcNow());
}

// Paying 7 from 7.5 leaves 0.5 for next time. A currency missing from the stash is skipped; there
// is no floor at 0, so callers must not pay more than is held.
void IncomeRuntimeData::Subtract(const std::vector<CurrencyInt>& paid) {
    for (const CurrencyInt& p : paid) {
        auto it = std::find_if(stash.begin(), stash.end(),
                               [&](const CurrencyDouble& e) { return e.type == p.type; });
        if (it != stash.end()) it->amount -= p.amount;
    }
}

void IncomeRuntimeData::Collect(const std::vector<CurrencyInt>& paid) {
    Subtract(paid);
    const int64_t now = ToStored(DateTimeManager::UtcNow());
    lastUpdatedAt = now;
    lastCollectedAt = now;
    // Lets accrual start again after the cap had stopped it.
    maxed = false;
}

// Reliquary levels, the premium flag and tempStash are left as they are.
void IncomeRuntimeData::Reset() {
    stash.clear();
    const int64_t now = ToStored(DateTimeManager::UtcNow());
    lastUpdatedAt = now;
    lastCollectedAt = now;
    maxed = false;
}

}  // namespace dusk
