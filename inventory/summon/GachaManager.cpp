/*
 * Runs the summon altars on day numbers: the free summon and the race rotation each store the day
 * they were last used and are open again once CurrentDate differs. The static methods reach their
 * state through the single manager. Summon checks, takes payment, draws every card and saves in
 * one call, then leaves Deliver to pace the screen's ticks over the following frames. Summon
 * refuses a new call until that routine ends.
 */
#include "inventory/summon/GachaManager.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "inventory/InventoryManager.h"

namespace dusk {

namespace {
using std::chrono::days;
using std::chrono::floor;
using std::chrono::year_month_day;

// Counts from zero: 1 January gives 0 and 1 February gives 31.
int DayOfYear(DateTime t) {
    const auto day = floor<days>(t);
    const year_month_day ymd{day};
    const auto newYear = std::chrono::sys_days{ymd.year() / std::chrono::January / 1};
    return static_cast<int>((std::chrono::sys_days{day} - newYear).count());
}
}  // namespace

GachaManager& GachaManager::Require() {
    GachaManager* m = Instance();
    if (!m) throw std::logic_error("no gacha manager");
    return *m;
}

const GachaSettings& GachaManager::Settings() {
    // Static because the method returns a reference, which must outlive the call. The defaults
    // serve only a manager without a settings reference; without a manager Require throws first.
    static const GachaSettings defaults;
    GachaManager& m = Require();
    return m.gachaSettings ? m.gachaSettings->Value() : defaults;
}

// Year, month and day take separate decimal places: 7 March 2024 gives 20240000 + 300 + 7 =
// 20240307. Later days therefore have larger numbers.
int32_t GachaManager::DayNumber(DateTime est) {
    const year_month_day ymd{floor<days>(est)};
    return static_cast<int32_t>(ymd.year()) * 10000 +
           static_cast<int32_t>(static_cast<unsigned>(ymd.month())) * 100 +
           static_cast<int32_t>(static_cast<unsigned>(ymd.day()));
}

int32_t GachaManager::CurrentDate() {
    GachaManager& m = Require();
    const DateTime now = m.EstNow();
    // Only the day of the year is compared, as the cache always did.
    if (m.currentDateTimeCache != DateTime{} && DayOfYear(m.currentDateTimeCache) == DayOfYear(now))
        return m.currentDateCache;
    // Time and number are stored together, so the cached number belongs to the cached day.
    m.currentDateTimeCache = now;
    m.currentDateCache = DayNumber(now);
    return m.currentDateCache;
}

// A stored 0 matches no real day number, so a player who never claimed has a free summon.
bool GachaManager::FreeSummon() { return Require().freeSummonDate != CurrentDate(); }

void GachaManager::FreeSummonClaimed() {
    GachaManager& m = Require();
    m.freeSummonDate = CurrentDate();
    m.Save();
}

RaceType GachaManager::CurrentRaceType() { return Require().currentRaceType; }

void GachaManager::CurrentRaceType(RaceType value) {
    GachaManager& m = Require();
    m.currentRaceType = value;
    m.Save();
}

RaceType GachaManager::NextRaceType() {
    const RaceType current = Require().currentRaceType;
    const auto* at = std::find(RaceTypeRotation.begin(), RaceTypeRotation.end(), current);
    // Vampiric, the last entry, wraps to Skeletal. RaceType::All is not in the rotation and leads
    // to Skeletal as well.
    if (at == RaceTypeRotation.end() || at + 1 == RaceTypeRotation.end())
        return RaceTypeRotation.front();
    return *(at + 1);
}

bool GachaManager::CanUpdateRaceType() { return Require().raceTypeDate != CurrentDate(); }

void GachaManager::RaceTypeUpdated() {
    GachaManager& m = Require();
    m.raceTypeDate = CurrentDate();
    m.Save();
}

bool GachaManager::UpdateRaceRotation() {
    GachaManager* m = Instance();
    // The order matters: m is used only after IsReady holds, and the day is compared only once the
    // clock is ready, so an unset clock cannot trigger a step.
    if (!IsReady() || !m->TimeReady() || !CanUpdateRaceType()) return false;
    CurrentRaceType(NextRaceType());
    // Stamping today's number closes the rotation until the day changes; without it the race would
    // move on every frame.
    RaceTypeUpdated();
    return true;
}

// --- summons

const SummonCost& GachaManager::Cost(SummonSize size) {
    return size == SummonSize::Single ? Settings().SummonSingle : Settings().SummonBulk;
}

CurrencyType GachaManager::Coffins(SummonAltar altar) {
    return altar == SummonAltar::Normal ? CurrencyType::CoffinsNormal
                                        : CurrencyType::CoffinsFaction;
}

bool GachaManager::Offered(SummonAltar altar, SummonSize size) {
    if (altar == SummonAltar::Normal && size == SummonSize::Single && FreeSummon()) return true;
    InventoryManager::BagCurrency* coffins = InventoryManager::MiscBagCurrency();
    // A missing currency bag counts as not affordable. This balance serves the offer; Summon reads
    // the slot again before it takes payment.
    return coffins && coffins->Amount(Coffins(altar)) >= Cost(size).Cost;
}

bool GachaManager::HasRoom(int cards) {
    const BagObject* bag = InventoryManager::CardsBag();
    const BagObject* rewards = InventoryManager::MinionRewardBag();
    if (!bag || !rewards) return false;
    // With a bag of 50 slots, 38 used and 2 cards waiting, a bulk summon of 10 just fits (10 + 38
    // + 2 = 50); one more waiting card refuses it.
    return HasRoom(cards, bag->Size(), bag->Count(), rewards->Count());
}

bool GachaManager::Summoning() { return Require().summoning_; }

bool GachaManager::Summon(SummonAltar altar, SummonSize size, std::function<void()> tick) {
    GachaManager& m = Require();
    // A copy, so the price and card count stay the same for the whole call.
    const SummonCost cost = Cost(size);
    const bool free = altar == SummonAltar::Normal && size == SummonSize::Single && FreeSummon();
    // The payment reads the bag itself, not the once-a-frame balance the screens show: coffins
    // bought earlier in the frame count.
    std::shared_ptr<BagSlot> slot = free || cost.Cost <= 0
                                        ? nullptr
                                        : InventoryManager::BagCurrency::GetBagSlot(Coffins(altar));
    const bool offered = free || cost.Cost <= 0 || (slot && slot->Amount >= cost.Cost);
    // Everything that can refuse without touching the bag is tested here, before the free day is
    // claimed or coffins leave.
    if (m.summoning_ || !offered || !HasRoom(cost.Amount)) return false;
    if (free) {
        FreeSummonClaimed();
    } else if (cost.Cost > 0) {
        BagObject* misc = InventoryManager::MiscBag();
        // A failed removal returns before any card is drawn, so cards are never given unpaid.
        if (!slot || !misc || !misc->RemoveItem(slot->Item, cost.Cost, false)) {
            engine::Log::Warning("GachaManager: the coffins could not be taken; nothing summoned");
            return false;
        }
    }
    const RaceType race = altar == SummonAltar::Normal ? RaceType::All : m.currentRaceType;
    // Drawn and saved with the payment, so a scene change or a quit loses no card; the routine
    // only shows them one a frame.
    const std::vector<float> rates = Settings().SummonRates;
    for (int i = 0; i < cost.Amount; ++i)
        InventoryManager::DrawCardReward(race, ItemRarity::Common, 1, 1, rates);
    InventoryManager::QuickSave();
    // Set before the routine starts, because Deliver clears it on its way out; the other order
    // could leave it set for good.
    m.summoning_ = true;
    m.StartRoutine(m.Deliver(cost.Amount, std::move(tick)));
    return true;
}

engine::Routine<> GachaManager::Deliver(int cards, std::function<void()> tick) {
    // Reset even when the routine is stopped half-way (the object deactivated).
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{summoning_};
    for (int i = 0; i < cards; ++i) {
        // Waiting comes first, so the first tick falls after Summon has returned; ten cards take
        // ten frames.
        co_await engine::NextFrame();
        if (tick) tick();
    }
}

// --- the manager

void GachaManager::OnCreate() {
    PersistantManager::OnCreate();
    // A reference assigned beforehand is kept.
    if (!gachaSettings)
        gachaSettings =
            &engine::Resources::Load<GachaSettingsReference>("Config/GachaSettingsReference");
}

std::shared_ptr<GachaSaveFile> GachaManager::CreateSaveData() {
    auto save = std::make_shared<GachaSaveFile>();
    save->CurrentRaceType = currentRaceType;
    save->RaceTypeDate = raceTypeDate;
    save->FreeSummonDate = freeSummonDate;
    return save;
}

void GachaManager::LoadSaveData(std::shared_ptr<GachaSaveFile> save) {
    // Without a record the current values stay.
    if (!save) return;
    currentRaceType = save->CurrentRaceType;
    raceTypeDate = save->RaceTypeDate;
    freeSummonDate = save->FreeSummonDate;
}

engine::Routine<> GachaManager::Initialize(bool loadedSaveFile) {
    if (loadedSaveFile) {
        co_await engine::NextFrame();
        co_return;
    }
    // A new game needs the real day for its stamp, so it waits for the clock. It starts at the
    // first race with today as the rotation day, so the first step comes on a later day. The free
    // summon is left unclaimed.
    co_await engine::Until([this] { return TimeReady(); });
    currentRaceType = RaceTypeRotation.front();
    raceTypeDate = CurrentDate();
    Save();
}

// CurrentDate and UpdateRaceRotation read the clock through these two, so an override moves the
// day for the whole manager.
DateTime GachaManager::EstNow() const { return DateTimeManager::EstNow(); }
bool GachaManager::TimeReady() const { return DateTimeManager::IsReady(); }

}  // namespace dusk
