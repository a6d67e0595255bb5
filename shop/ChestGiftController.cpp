/*
 * Counts the day's gift claims and hands the gift out. OnCreate loads the save record and
 * subscribes OnClaim, OnStart reads the remote configuration, and on each tick CheckRestart looks
 * for a new day. The static queries go through Instance() and compare the record with the
 * configuration, so a view can ask without holding the controller. CanClaim is the question to put
 * before raising the event; OnClaim adds the item and then counts it. Save queues the record under
 * StaticKey.
 */
#include "shop/ChestGiftController.h"

#include <chrono>

#include <fmt/format.h>

#include "core/config/RangeCheck.h"
#include "core/events/EventManager.h"
#include "core/rewards/RewardRange.h"
#include "core/save/DataManager.h"
#include "engine/Log.h"
#include "inventory/BagObject.h"
#include "inventory/InventoryManager.h"
#include "inventory/Item.h"
#include "inventory/ItemObject.h"
#include "inventory/RewardHelper.h"
#include "platform/FormatError.h"
#include "platform/Json.h"
#include "platform/Values.h"
#include "platform/remote/RemoteConfig.h"

namespace dusk {

namespace {
// With no controller there is an empty record, so the queries still answer. Use the reference at
// once: CheckRestart and ResetClaimTotal swap the record it points into.
const GiftSaveFile& SaveOrEmpty() {
    static const GiftSaveFile empty{};
    ChestGiftController* c = ChestGiftController::Instance();
    return c ? c->SaveData() : empty;
}

// The ticks are tagged as UTC though they come from EstNow; ClaimTime takes only the ticks back,
// so the reading returns unshifted.
int64_t ToBinary(DateTime t) {
    return platform::DateTime{DateTimeManager::ToTicks(t), platform::DateTime::Kind::Utc}
        .ToBinary();
}
}  // namespace

const GiftConfig& ChestGiftController::Config() {
    static const GiftConfig defaults{};
    ChestGiftController* c = Instance();
    return c ? c->_config : defaults;
}

bool ChestGiftController::HasFreeClaim() {
    return SaveOrEmpty().CurrentFreeClaims < Config().FreeClaims;
}
bool ChestGiftController::HasAdClaim() { return SaveOrEmpty().CurrentAdClaims < Config().AdClaims; }
bool ChestGiftController::IsAvailable() { return HasFreeClaim() || HasAdClaim(); }
int ChestGiftController::CurrentClaimed() { return SaveOrEmpty().CurrentClaimed(); }
int ChestGiftController::ClaimLimit() { return Config().TotalClaims(); }
int ChestGiftController::TotalClaims() { return SaveOrEmpty().TotalClaims; }

DateTime ChestGiftController::ClaimTime() {
    try {
        return DateTimeManager::FromTicks(
            platform::DateTime::FromBinary(SaveOrEmpty().ClaimTime).ticks);
    } catch (const platform::FormatError&) {
        return DateTimeManager::FromTicks(0);  // an unreadable time: nothing claimed today
    }
}

int64_t ChestGiftController::CurrentTimeBinary() { return ToBinary(DateTimeManager::EstNow()); }

bool ChestGiftController::CollectedToday() {
    using std::chrono::days;
    using std::chrono::floor;
    // Both times are on the EstNow clock, so equal dates mean the same gift day: 23:59 and 00:01
    // are two minutes apart and yet on different days.
    return floor<days>(DateTimeManager::EstNow()) == floor<days>(ClaimTime());
}

DateTime ChestGiftController::ResetTime() {
    // The next midnight on the EstNow clock: 22:15 on the 3rd gives 00:00 on the 4th, and so does
    // 00:00 on the 3rd itself.
    return std::chrono::floor<std::chrono::days>(DateTimeManager::EstNow()) + std::chrono::days(1);
}

bool ChestGiftController::CanClaim() {
    ChestGiftController* c = Instance();
    if (!c || !c->Reward || !IsAvailable()) return false;
    const ItemObject* item = c->Reward.get();
    const BagObject* bag = InventoryManager::Bag(item->ItemType);
    // A trial item is made with the same rank and level that OnClaim uses, since the bag is asked
    // about a concrete item.
    const std::shared_ptr<Item> made =
        bag ? item->CreateItem(c->_config.reward.rank, c->_config.reward.level) : nullptr;
    return made && bag->CanAdd(*made);
}

void ChestGiftController::ResetClaimTotal() {
    ChestGiftController* c = Instance();
    if (!c) return;
    // The whole record is replaced, so today's counts and the claim time go with the total.
    c->_save = std::make_shared<GiftSaveFile>();
    c->Save();
}

void ChestGiftController::Save() { DataManager::Enqueue(StaticKey, platform::Object(_save)); }

std::string ValidationError(const GiftConfig& c) {
    if (std::string why = RewardRangeError(c.reward, "reward"); !why.empty()) return why;
    return RangeCheck()
        .Field("FreeClaims", c.FreeClaims, 0, 100)
        .Field("AdClaims", c.AdClaims, 0, 100)
        .Error();
}

void ChestGiftController::ReadConfig() {
    try {
        const auto config = platform::RemoteConfigService::Instance().appConfig();
        // Everything is read into a local copy and checked first, so a failure on the way leaves
        // both _config and Reward untouched.
        GiftConfig next;
        platform::json::Read(config ? config->GetJson(kRemoteKey, "{}") : "{}", next);
        ItemObject* item = RewardHelper::ItemObject(next.reward);
        // A gift of nothing would count claims and give nothing: such a value is not taken.
        if (!item) throw platform::FormatError("the reward names no item");
        if (const std::string why = ValidationError(next); !why.empty())
            throw platform::FormatError(fmt::format("\"{}\" was refused: {}", kRemoteKey, why));
        _config = next;
        Reward = item;
    } catch (const std::exception& e) {
        engine::Log::Warning("GiftController: Couldn't read config, using default.. ({})",
                             e.what());
    }
    _initialized = true;
}

void ChestGiftController::CheckRestart() {
    // Any claim of an earlier day restarts today's counts (a day of ad claims only, too).
    if (!DateTimeManager::IsReady() || CollectedToday() || _save->CurrentClaimed() == 0) return;
    // Only the total is carried over. The fresh record counts no claims, so the test above stops
    // the next tick from saving again.
    _save = std::make_shared<GiftSaveFile>(_save->TotalClaims);
    Save();
}

void ChestGiftController::OnClaim(const EventSender& /*sender*/) {
    if (!IsAvailable()) {
        engine::Log::Warning("GiftController: no claim is left today; nothing is given");
        return;
    }
    const ItemObject* item = Reward.get();
    BagObject* bag = item ? InventoryManager::Bag(item->ItemType) : nullptr;
    std::shared_ptr<Item> made =
        bag ? item->CreateItem(_config.reward.rank, _config.reward.level) : nullptr;
    // The item first: a claim that gave nothing is not counted.
    if (!made || !bag->AddItem(made, _config.reward.amount, false)) {
        engine::Log::Warning(
            "GiftController: the gift could not be added; the claim is not counted");
        return;
    }
    // Only the day's first claim stamps the time; CollectedToday is true for the later ones.
    if (!CollectedToday()) _save->ClaimTime = CurrentTimeBinary();
    // Free claims are used up first. With 2 free and 3 ad claims, the third claim finds 2 < 2
    // false and raises the ad count.
    if (_save->CurrentFreeClaims < _config.FreeClaims)
        ++_save->CurrentFreeClaims;
    else
        ++_save->CurrentAdClaims;
    ++_save->TotalClaims;
    Save();
}

void ChestGiftController::OnCreate() {
    _instance = this;
    const platform::Object record = DataManager::LoadSave(*this);
    if (auto stored = record.Share<GiftSaveFile>())
        _save = stored;
    else if (record)
        engine::Log::Error(
            "<color=red>GiftController: {} is not a GiftSaveFile; the gift starts "
            "anew and the file is left as it is</color>",
            StaticKey);
    EventManager::FREE_GIFT_COLLECTED.Add(this, &ChestGiftController::OnClaim);
}

void ChestGiftController::OnDestroy() {
    EventManager::FREE_GIFT_COLLECTED.Remove(this, &ChestGiftController::OnClaim);
}

}  // namespace dusk
