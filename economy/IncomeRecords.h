#pragma once
// The records of the idle income: the daily rate curves per kingdom, the income configuration
// (hour cap, pile break points, reliquary tables), the saved runtime state and the view model
// of the pile.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/types/CurrencyType.h"
#include "core/time/DateTimeManager.h"
#include "economy/CurrencyDouble.h"
#include "economy/KingdomState.h"
#include "platform/Record.h"
#include "platform/Values.h"

namespace dusk {

// The daily rate curve of one currency in one kingdom.
struct KingdomCurrencyIncomeDefinition {
    CurrencyType currency = CurrencyType::Nether;
    double startValue = 0;                    // daily amount once the rate starts
    double growthPerStage = 0;                // daily amount added per counted stage
    KingdomState unlocked;                    // where the rate starts
    std::optional<KingdomState> growthStart;  // first counted stage; absent: from `unlocked`
    std::optional<KingdomState> growthStop;   // last counted stage; absent: no end

    // The daily amount at a kingdom's progress, rounded to cents (halves to even).
    CurrencyDouble Value(const KingdomState& progress) const;
};
DUSK_RECORD(KingdomCurrencyIncomeDefinition, "Quillmoss.Viri.KingdomCurrencyIncomeDefinition", (),
            (currency, startValue, growthPerStage, unlocked, growthStart, growthStop))

// A reference example for tuning: the amount a currency should pay at a state.
struct KingdomIncomeTestCase {
    CurrencyType currency = CurrencyType::Nether;
    KingdomState state;
    double expectedAmount = 0;
};
DUSK_RECORD(KingdomIncomeTestCase, "Quillmoss.Viri.KingdomIncomeTestCase", (),
            (currency, state, expectedAmount))

struct KingdomCurrencyIncomeDefinitions {
    std::vector<KingdomCurrencyIncomeDefinition> currencyDefinitions;
    std::vector<KingdomIncomeTestCase> testCases;  // not read at run time

    // The first definition of the currency gives the amount; none gives 0.
    CurrencyDouble Income(CurrencyType currency, const KingdomState& state) const;
    double IncomeValue(CurrencyType currency, const KingdomState& state) const;
};
DUSK_RECORD(KingdomCurrencyIncomeDefinitions, "Quillmoss.Viri.KingdomCurrencyIncomeDefinitions", (),
            (currencyDefinitions, testCases))

// The older rate record; kept with the family, read by nothing.
struct IncomeDefinition {
    CurrencyType currency = CurrencyType::Nether;
    double baseIncome = 0;
    double growth = 0;
};
DUSK_RECORD(IncomeDefinition, "Quillmoss.Viri.IncomeDefinition", (), (currency, baseIncome, growth))

// Cap, pile break points and the reliquary tables, indexed by reliquary level.
struct IncomeConfiguration {
    static constexpr int kLevels = 31;

    std::vector<double> campaignModifierLookup = DefaultCampaignModifiers();
    std::vector<double> campaignCostLookup = DefaultCampaignCosts();
    std::vector<double> bloodModifierLookup = DefaultBloodModifiers();
    std::vector<double> bloodCostLookup = DefaultBloodCosts();
    double hourCap = 12;
    double mediumBreakPoint = 0.33;
    double largeBreakPoint = 0.66;

    // Factor on Nether and Souls: 1 + percent / 100. A level above the table reads its top.
    double CampaignModifier(int32_t level) const;
    // Hearts for that level; std::out_of_range outside the table.
    double CampaignCost(int32_t level) const;
    // The blood track's Blood per hour. A level above the table reads its top.
    double BloodIncome(int32_t level) const;
    double BloodCost(int32_t level) const;

    static std::vector<double> DefaultCampaignModifiers();
    static std::vector<double> DefaultCampaignCosts();
    static std::vector<double> DefaultBloodModifiers();
    static std::vector<double> DefaultBloodCosts();
};
DUSK_RECORD(IncomeConfiguration, "Quillmoss.Viri.IncomeConfiguration", (),
            (campaignModifierLookup, campaignCostLookup, bloodModifierLookup, bloodCostLookup,
             hourCap, mediumBreakPoint, largeBreakPoint))
// Empty or unequal tables, or a cap that is not positive, would break every rate.
std::string ValidationError(const IncomeConfiguration& c);

enum class PileSize : int32_t { None = 0, Small = 1, Medium = 2, Large = 3 };
DUSK_ENUM(PileSize, "Quillmoss.Viri.PileSize", None, Small, Medium, Large)

// What the pile shows and what a tap pays.
class IncomeViewModel {
  public:
    IncomeViewModel() = default;
    // An empty list makes the size None.
    IncomeViewModel(dusk::PileSize size_, std::vector<CurrencyInt> currencies_);

    dusk::PileSize Size() const { return size; }
    const std::vector<CurrencyInt>& Currencies() const { return currencies; }
    bool operator==(const IncomeViewModel&) const = default;

    dusk::PileSize size = dusk::PileSize::None;
    std::vector<CurrencyInt> currencies;
};

// The saved state of the income, under "income.save".
struct IncomeRuntimeData {
    int32_t reliquaryCampaignLevel = 0;
    int32_t reliquaryBloodLevel = 0;
    std::vector<CurrencyDouble> stash;  // at most one entry per currency
    int64_t lastUpdatedAt = 0;          // stored date-time form (ticks and kind)
    int64_t lastCollectedAt = 0;
    bool maxed = false;  // the cap was reached: no accrual until the next collection
    bool premiumUnlocked = false;
    std::vector<CurrencyDouble> tempStash;  // battle gains waiting to be paid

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
             maxed, premiumUnlocked, tempStash))

}  // namespace dusk
