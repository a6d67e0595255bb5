/*
 * Turns elapsed network time into currency amounts and settles them once they have been paid out.
 * Rates are computed on demand from the campaign stages, the configuration and the saved levels;
 * UpdateStash multiplies them by the hours passed and merges the result into the live record.
 * ViewModel accrues first and then fixes the whole amounts to pay, which Collect later takes off
 * the same record. That record must be set by Load before rates, stash or reliquary are used, and
 * changes to it are queued for saving through OnSaveEvent. Battle gains take a separate path,
 * without the clock, through TryCollectTempStash.
 */
#include "economy/IncomeSystem.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>

#include "core/events/EventManager.h"
#include "core/save/DataManager.h"
#include "core/time/DateTimeManager.h"
#include "economy/ICampaignProgress.h"
#include "economy/IInventory.h"
#include "economy/IdleManager.h"
#include "economy/IncomeBoostController.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "platform/FormatError.h"
#include "platform/Json.h"
#include "platform/Nrbf.h"

namespace dusk {

namespace {
using Hours = std::chrono::duration<double, std::ratio<3600>>;

// The currencies the stash accrues, in the order they are added.
constexpr std::array<CurrencyType, 7> kAccrued = {
    CurrencyType::Nether, CurrencyType::Souls,   CurrencyType::Hearts,     CurrencyType::Blood,
    CurrencyType::Pages,  CurrencyType::Scrolls, CurrencyType::TomesRandom};

// Fractional and signed: 90 minutes give 1.5, and a `to` before `from` gives a negative number,
// which UpdateStash clamps to 0.
double HoursBetween(DateTime from, DateTime to) { return Hours(to - from).count(); }

// What `hours` of a rate pay: Blood's rate is already per hour (the blood track pays hourly),
// every other currency's is per day.
double OverHours(CurrencyType currency, double rate, double hours) {
    // With a rate of 48 over 6 hours, Blood pays 288 and any other currency 12.
    return currency == CurrencyType::Blood ? hours * rate : hours * rate / 24.0;
}

// A stash amount as the whole amount a tap pays: rounded down, and never more than an int
// holds; what does not fit stays in the stash for the next tap.
int32_t WholeAmount(double amount) {
    // The limit is applied before the cast, because converting a double outside the int range is
    // undefined behaviour. 12.7 becomes 12, and 3000000000.5 becomes 2147483647.
    constexpr double kMax = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::min(std::floor(amount), kMax));
}

template <class T>
const T& ValueOr(const RemoteReferenceData<T>* asset) {
    // Static because the function returns a reference: the default value must outlive the call.
    // There is one per type T, shared by the callers that have no asset.
    static const T fallback{};
    return asset ? asset->Value() : fallback;
}
}  // namespace

// Both payment targets are replaceable members. The default card target reports false when no
// inventory is registered, which makes TryCollectTempStash keep the card instead of losing it.
IncomeSystem::IncomeSystem()
    : payment(&IdleManager::AddCurrencyWithAnimation), cardPayment([](GeneratorType type) {
          IInventory* inventory = IInventory::Registered();
          return inventory && inventory->AddCard(type);
      }) {}

void IncomeSystem::Bind(std::string_view json) {
    IncomeSystemNames n;
    platform::json::Read(json, n);
    using Defs = KingdomCurrencyIncomeDefinitionReference;
    // An empty name leaves the pointer null, and the accessors below then fall back to default
    // values through ValueOr.
    remoteK1IncomeDefinition = n.remoteK1IncomeDefinition.empty()
                                   ? nullptr
                                   : &engine::Resources::Load<Defs>(n.remoteK1IncomeDefinition);
    remoteK2IncomeDefinition = n.remoteK2IncomeDefinition.empty()
                                   ? nullptr
                                   : &engine::Resources::Load<Defs>(n.remoteK2IncomeDefinition);
    remoteConfiguration =
        n.remoteConfiguration.empty()
            ? nullptr
            : &engine::Resources::Load<CampaignIncomeConfigurationReference>(n.remoteConfiguration);
}

void IncomeSystem::OnEnable() {
    ScriptableSingletonManager::OnEnable();
    DataManager::OnLoad.Remove(this, &IncomeSystem::Load);  // once only
    DataManager::OnLoad.Add(this, &IncomeSystem::Load);
}

void IncomeSystem::OnDisable() { DataManager::OnLoad.Remove(this, &IncomeSystem::Load); }

const KingdomCurrencyIncomeDefinitions& IncomeSystem::K1IncomeDefinitions() const {
    return ValueOr<KingdomCurrencyIncomeDefinitions>(remoteK1IncomeDefinition);
}
const KingdomCurrencyIncomeDefinitions& IncomeSystem::K2IncomeDefinitions() const {
    return ValueOr<KingdomCurrencyIncomeDefinitions>(remoteK2IncomeDefinition);
}
const IncomeConfiguration& IncomeSystem::Configuration() const {
    return ValueOr<IncomeConfiguration>(remoteConfiguration);
}

IncomeRuntimeData& IncomeSystem::RuntimeData() {
    // Failing loudly here keeps a call made before Load from accruing into, or saving, a record
    // that would replace the player's stored one.
    if (!runtimeData) throw std::logic_error("IncomeSystem: the income save is not loaded yet");
    return *runtimeData;
}
const IncomeRuntimeData& IncomeSystem::RuntimeData() const {
    // The cast only lets both overloads share the null check; the record goes back to the caller
    // as const.
    return const_cast<IncomeSystem*>(this)->RuntimeData();
}

// --- rates

double IncomeSystem::CurrencyIncomePerDay(CurrencyType currency, bool nextStage, bool nextUpgrade,
                                          bool useAdsBonus) const {
    // Sums the kingdoms first, then applies the modifiers of the currency's group. nextStage and
    // nextUpgrade are previews: they shift local values by one and leave the progress and the
    // saved levels alone.
    const IncomeRuntimeData& data = RuntimeData();
    const int32_t ahead = nextStage ? 1 : 0;
    ICampaignProgress& campaign = ICampaignProgress::Get();
    KingdomState k1 = campaign.State(0);
    // k1 is a local copy, so the look-ahead does not advance the campaign itself.
    k1.stage += ahead;
    double amount = 0 + K1IncomeDefinitions().Income(currency, k1).amount;
    if (campaign.K2Unlocked()) {
        KingdomState k2 = campaign.State(1);
        k2.stage += ahead;
        amount += K2IncomeDefinitions().Income(currency, k2).amount;
    }
    const int32_t up = nextUpgrade ? 1 : 0;
    switch (currency) {
        case CurrencyType::Nether:
        case CurrencyType::Souls:
            // Level 0 means no modifier, so the table is read only from level 1 on, or for the
            // preview of level 1. The factors stack: a base of 100 with a modifier of 1.5, an
            // active boost and premium gives 100 * 1.5 * 2 * 2 = 600.
            if (data.reliquaryCampaignLevel > 0 || nextUpgrade)
                amount *= Configuration().CampaignModifier(data.reliquaryCampaignLevel + up);
            if (useAdsBonus && AdsBonusActive()) amount *= 2;
            if (data.premiumUnlocked) amount *= 2;
            return amount;
        // Blood is added to rather than multiplied, and neither the boost nor premium touches it.
        case CurrencyType::Blood:
            // The blood track pays per hour, and the kingdoms' Blood is read the same way.
            if (data.reliquaryBloodLevel > 0 || nextUpgrade)
                amount += Configuration().BloodIncome(data.reliquaryBloodLevel + up);
            return amount;
        default:
            return amount;
    }
}

double IncomeSystem::Hourly(CurrencyType currency, bool nextStage, bool nextUpgrade) const {
    // Not for Blood, whose rate is hourly before any division; the Blood getters below call
    // CurrencyIncomePerDay directly for that reason. A daily 240 becomes 10.
    return CurrencyIncomePerDay(currency, nextStage, nextUpgrade, true) / 24.0;
}

double IncomeSystem::NetherIncome() const { return Hourly(CurrencyType::Nether, false, false); }
double IncomeSystem::NetherIncomeNextStage() const {
    return Hourly(CurrencyType::Nether, true, false);
}
double IncomeSystem::NetherIncomeUpgraded() const {
    return Hourly(CurrencyType::Nether, false, true);
}
double IncomeSystem::SoulsIncome() const { return Hourly(CurrencyType::Souls, false, false); }
double IncomeSystem::SoulsIncomeNextStage() const {
    return Hourly(CurrencyType::Souls, true, false);
}
double IncomeSystem::SoulsIncomeUpgraded() const {
    return Hourly(CurrencyType::Souls, false, true);
}
double IncomeSystem::HearthsIncome() const { return Hourly(CurrencyType::Hearts, false, false); }
double IncomeSystem::HearthsIncomeNextStage() const {
    return Hourly(CurrencyType::Hearts, true, false);
}
double IncomeSystem::BloodIncome() const {
    return CurrencyIncomePerDay(CurrencyType::Blood, false, false, true);
}
double IncomeSystem::BloodIncomeUpgraded() const {
    return CurrencyIncomePerDay(CurrencyType::Blood, false, true, true);
}

double IncomeSystem::TimeBasedIncome(CurrencyType type, float timeInHours,
                                     bool /*applyModifiers*/) {
    const IncomeSystem* self = Instance();
    if (!self) return 0;
    // The boost state of this moment is applied to the whole span, even if the boost would end
    // sooner. UpdateStash splits the span instead, so the two can differ for the same hours.
    return OverHours(type, self->CurrencyIncomePerDay(type, false, false, true), timeInHours);
}

double IncomeSystem::HourCap() {
    const IncomeSystem* self = Instance();
    if (!self) throw std::logic_error("no IncomeSystem asset in Managers");
    return self->Configuration().hourCap;
}

double IncomeSystem::HoursSinceCollection() const {
    return HoursBetween(RuntimeData().LastCollectedDateTime(), DateTimeManager::UtcNow());
}

bool IncomeSystem::AdsBonusActive() const { return IncomeBoostController::Active(); }
bool IncomeSystem::PremiumUnlocked() const { return RuntimeData().premiumUnlocked; }
int32_t IncomeSystem::ReliquaryCampaignLevel() const {
    return RuntimeData().reliquaryCampaignLevel;
}
int32_t IncomeSystem::ReliquaryBloodLevel() const { return RuntimeData().reliquaryBloodLevel; }

// --- reliquary

double IncomeSystem::CampaignReliquaryCost() const {
    // The price of the next level, not of the current one: at level 2 this asks for the cost of
    // level 3.
    return Configuration().CampaignCost(RuntimeData().reliquaryCampaignLevel + 1);
}
double IncomeSystem::BloodReliquaryCost() const {
    return Configuration().BloodCost(RuntimeData().reliquaryBloodLevel + 1);
}
// Levels index the modifier table from 0, so a table of 5 entries is maxed at level 4. The size is
// made signed before 1 is subtracted; an empty table then gives -1 and counts as maxed, where an
// unsigned size would wrap around to a huge value.
bool IncomeSystem::ReliqaryCampaignMaxed() const {
    return RuntimeData().reliquaryCampaignLevel >=
           static_cast<int32_t>(Configuration().campaignModifierLookup.size()) - 1;
}
bool IncomeSystem::ReliqaryBloodMaxed() const {
    return RuntimeData().reliquaryBloodLevel >=
           static_cast<int32_t>(Configuration().bloodModifierLookup.size()) - 1;
}

namespace {
// Buys level after level until the budget or the table runs out; spending the budget exactly still
// counts. From level 2 of 6 levels, with prices 30, 50 and 70 and a budget of 100, the remainder
// goes 70, 20, -50, so the answer is 2.
template <class Cost>
int32_t UpgradesFor(double budget, int32_t level, size_t levels, Cost cost) {
    int32_t n = 0;
    while (static_cast<size_t>(level + n + 1) < levels) {
        budget -= cost(level + n + 1);
        if (budget < 0) break;
        ++n;
    }
    return n;
}
}  // namespace

int32_t IncomeSystem::CampaignReliquaryUpgrades(double currency) const {
    const IncomeConfiguration& c = Configuration();
    return UpgradesFor(currency, RuntimeData().reliquaryCampaignLevel,
                       c.campaignModifierLookup.size(),
                       [&](int32_t level) { return c.CampaignCost(level); });
}
int32_t IncomeSystem::BloodReliquaryUpgrades(double currency) const {
    const IncomeConfiguration& c = Configuration();
    return UpgradesFor(currency, RuntimeData().reliquaryBloodLevel, c.bloodModifierLookup.size(),
                       [&](int32_t level) { return c.BloodCost(level); });
}

void IncomeSystem::UpgradeCampaignReliquary() {
    ++RuntimeData().reliquaryCampaignLevel;
    OnSaveEvent();
}
void IncomeSystem::UpgradeBloodReliquary() {
    ++RuntimeData().reliquaryBloodLevel;
    OnSaveEvent();
}
void IncomeSystem::UnlockPremium() {
    RuntimeData().premiumUnlocked = true;
    OnSaveEvent();
}

void IncomeSystem::LoadOldLevel(int32_t lvl) {
    IncomeRuntimeData& data = RuntimeData();
    // The level is only ever raised, so importing an old save again cannot undo upgrades bought
    // since.
    if (data.reliquaryCampaignLevel >= lvl) return;
    data.reliquaryCampaignLevel = lvl;
    OnSaveEvent();
}

bool IncomeSystem::NoProgressMadeInReliquary() const {
    const IncomeRuntimeData& data = RuntimeData();
    return data.reliquaryCampaignLevel == 0 && data.reliquaryBloodLevel == 0 &&
           !data.premiumUnlocked && IncomeBoostController::CurrentCharge() == 0;
}

// --- stash

void IncomeSystem::UpdateStash() {
    // Credits the time from the last update up to now or the cap, whichever comes first. Once
    // maxed is set, or while network time is not ready, it returns without touching the record, so
    // the waiting time is not lost in the second case.
    IncomeRuntimeData& data = RuntimeData();
    if (data.maxed || !DateTimeManager::IsReady()) return;
    const DateTime now = DateTimeManager::UtcNow();
    if (now < data.LastUpdatedDateTime()) {
        // The clock went back: nothing is owed for the time in between.
        data.SetLastUpdatedDateTime(now);
        // The collection time moves too, because the cap is counted from it and a time left in the
        // future would push the cap out.
        data.SetLastCollectedDateTime(now);
        data.stash.clear();
        OnSaveEvent();
        return;
    }
    // The cap hangs on the last collection, not on the last update. Collected at 08:00 with a cap
    // of 10 hours, it falls at 18:00; with an update at 16:00 and now at 20:00, 2 hours are
    // credited and maxed is set.
    const DateTime cap = data.LastCollectedDateTime() +
                         std::chrono::duration_cast<Ticks>(Hours(Configuration().hourCap));
    DateTime end = now;
    if (now > cap) {
        data.maxed = true;
        end = cap;
    }
    // A cap lowered below the last update credits nothing rather than taking income back.
    const DateTime lastUpdate = data.LastUpdatedDateTime();
    const double h = std::max(0.0, HoursBetween(lastUpdate, end));

    std::vector<CurrencyDouble> gained;
    gained.reserve(kAccrued.size());
    for (CurrencyType c : kAccrued) {
        // The boost is left out here, since its share is added separately below; passing true
        // would count it twice.
        gained.emplace_back(c, OverHours(c, CurrencyIncomePerDay(c, false, false, false), h));
    }
    // Add stamps lastUpdatedAt with now, so the boost calculation below has to use the lastUpdate
    // taken before this call.
    data.Add(gained);

    // The boost's share runs to its end, also when that came while the game was closed.
    const double b =
        std::min(h, std::max(0.0, HoursBetween(lastUpdate, IncomeBoostController::FinishedAt())));
    // The boost doubles income, so its share is one more base amount for the boosted hours. With 4
    // hours credited, a boost that ended 1.5 hours after the last update and a daily rate of 240,
    // the stash gets 40 and then another 15.
    if (b > 0) {
        data.Add({{CurrencyType::Nether,
                   b * CurrencyIncomePerDay(CurrencyType::Nether, false, false, false) / 24.0},
                  {CurrencyType::Souls,
                   b * CurrencyIncomePerDay(CurrencyType::Souls, false, false, false) / 24.0}});
    }
    OnSaveEvent();
}

dusk::PileSize IncomeSystem::PileSize() const {
    // The size follows the time since collection, not the amounts. With a cap of 10 hours and
    // break points of 0.5 and 0.8, the pile is small below 5 hours, medium below 8 and large from
    // 8 on.
    const double h = HoursSinceCollection();
    const IncomeConfiguration& c = Configuration();
    if (h < c.hourCap * c.mediumBreakPoint) return dusk::PileSize::Small;
    if (h < c.hourCap * c.largeBreakPoint) return dusk::PileSize::Medium;
    return dusk::PileSize::Large;
}

IncomeViewModel IncomeSystem::ViewModel() {
    // Accruing comes first so that the model includes income up to this moment. An entry of 0.6 is
    // left out of it and one of 3.9 shows 3; the remainders stay in the stash.
    UpdateStash();
    const dusk::PileSize size = PileSize();
    std::vector<CurrencyInt> whole;
    for (const CurrencyDouble& e : RuntimeData().stash)
        if (e.amount >= 1) whole.emplace_back(e.type, WholeAmount(e.amount));
    viewModel = IncomeViewModel(size, std::move(whole));
    return viewModel;
}

void IncomeSystem::Collect(const IncomeViewModel& paid) {
    IncomeRuntimeData& data = RuntimeData();
    if (!DateTimeManager::IsReady()) {
        // The amounts are already in the player's hands: take them off so they are not paid
        // again; the times wait for network time.
        data.Subtract(paid.Currencies());
        OnSaveEvent();
        return;
    }
    const DateTime now = DateTimeManager::UtcNow();
    if (now < data.LastUpdatedDateTime()) {
        data.SetLastUpdatedDateTime(now);
        data.SetLastCollectedDateTime(now);
        data.stash.clear();
    } else {
        // Has to run before data.Collect, which moves both times to now and would drop the span
        // since the last update. If the model paid 10 and the stash has since grown to 10.4, 0.4
        // remains.
        UpdateStash();  // what accrued since the model was built stays in the stash
        data.Collect(paid.Currencies());
        EventManager::ON_INCOME_COLLECTED();
    }
    OnSaveEvent();
}

void IncomeSystem::Collect() {
    // The other overload takes its model by reference; a copy keeps the amounts fixed even if
    // viewModel is rebuilt during the call, for instance by a listener of the collection event.
    const IncomeViewModel paid = viewModel;
    Collect(paid);
}

void IncomeSystem::AddTemp(const std::vector<CurrencyDouble>& gained) {
    IncomeRuntimeData::Merge(RuntimeData().tempStash, gained);
    OnSaveEvent();
}

void IncomeSystem::AddTempCard(GeneratorType type) {
    RuntimeData().tempCards.push_back(type);
    OnSaveEvent();
}

void IncomeSystem::TryCollectTempStash() {
    std::vector<CurrencyDouble>& pile = RuntimeData().tempStash;
    std::vector<GeneratorType>& cards = RuntimeData().tempCards;
    if (pile.empty() && cards.empty()) return;
    // The count before paying; comparing it at the end shows whether anything left the two piles.
    const size_t waiting = pile.size() + cards.size();
    const bool wallet = IdleManager::Instance() != nullptr;
    if (!pile.empty() && !wallet)
        // Without a wallet nothing would be paid; the pile waits for the next try.
        engine::Log::Warning("IncomeSystem: no idle manager; the battle gains wait");
    while (!pile.empty() && wallet) {
        const CurrencyDouble next = pile.front();
        try {
            payment(next.type, next.amount);
        } catch (const std::exception& e) {
            // What was paid is off the pile; the rest waits for the next try.
            engine::Log::Warning("IncomeSystem: the battle gains could not be paid ({})", e.what());
            break;
        }
        // Removed only once payment has returned, so an entry whose payment throws is still at the
        // front for the next try.
        pile.erase(pile.begin());
    }
    // Cards do not need the wallet, so they are tried even when the currencies had to wait. A
    // refusal and an exception both leave added false; the loop stops there, and the remaining
    // cards keep their order.
    while (!cards.empty()) {
        bool added = false;
        try {
            added = cardPayment(cards.front());
        } catch (const std::exception& e) {
            engine::Log::Warning("IncomeSystem: a battle card could not be added ({})", e.what());
        }
        if (!added) {
            engine::Log::Warning("IncomeSystem: the battle cards wait for the inventory");
            break;
        }
        cards.erase(cards.begin());
    }
    // Without a wallet only cards can leave, so the save depends on the count: 2 currencies and 3
    // cards make 5, and two cards delivered leave 3, which is saved.
    if (wallet || pile.size() + cards.size() != waiting) OnSaveEvent();
}

// --- persistence

void IncomeSystem::Load() {
    const platform::Object record = DataManager::LoadSave(*this);
    std::shared_ptr<IncomeRuntimeData> saved = record.Share<IncomeRuntimeData>();
    // Separates two cases that both leave saved null: a record of another class stops here and
    // keeps the current state, while no record at all goes on to a fresh one below.
    if (record && !saved) {
        engine::Log::Error(
            "<color=red>IncomeSystem: {} does not hold an IncomeRuntimeData; the income state "
            "stays</color>",
            StaticKey);
        return;
    }
    if (saved) {
        // A stored time that is no date-time would stop every accrual and collection for
        // good: it restarts at now, and the levels and the stash stay.
        for (int64_t* stored : {&saved->lastUpdatedAt, &saved->lastCollectedAt}) {
            // The converted value is discarded; the call only tests whether the stored number can
            // be read, since the record's time getters make the same conversion later.
            try {
                (void)platform::DateTime::FromBinary(*stored);
            } catch (const platform::FormatError& e) {
                engine::Log::Error(
                    "<color=red>IncomeSystem: {} holds an unreadable time ({}); it restarts at "
                    "now</color>",
                    StaticKey, e.what());
                *stored = IncomeRuntimeData::ToStored(DateTimeManager::UtcNow());
            }
        }
    }
    runtimeData = saved ? std::move(saved) : std::make_shared<IncomeRuntimeData>();
    // The last model was built from the record just replaced; keeping it would let Collect() take
    // its amounts off the new stash.
    viewModel = {};
}

// Nothing watches the record for changes, so code that edits it through RuntimeData() has to call
// this itself.
void IncomeSystem::OnSaveEvent() { DataManager::Enqueue(StaticKey, platform::Object(runtimeData)); }

}  // namespace dusk
