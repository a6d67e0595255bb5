#include "campaign/tombs/TombsManager.h"

#include <algorithm>
#include <stdexcept>

#include <boost/describe.hpp>

#include "campaign/JoinedLists.h"
#include "core/events/EventManager.h"
#include "core/save/DataManager.h"
#include "core/settings/SettingsManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "inventory/InventoryManager.h"
#include "platform/FormatError.h"
#include "platform/Json.h"
#include "platform/Object.h"
#include "platform/Values.h"
#include "shop/AdsManager.h"

namespace dusk {

namespace {
// Read from the bag each time: the currency view caches per frame, and a refill reads right
// after a charge.
int32_t TokenAmount() {
    auto slot = InventoryManager::BagCurrency::GetBagSlot(CurrencyType::TombsToken);
    return slot ? slot->Amount : 0;
}

bool IsFaction(RaceType r) {
    return r == RaceType::Zombie || r == RaceType::Skeletal || r == RaceType::Ethereal ||
           r == RaceType::Vampiric;
}
}  // namespace

std::string ValidationError(const std::vector<TombDefinition>& block) {
    for (const TombDefinition& t : block)
        if (t.level < 1) return "a tomb of level " + std::to_string(t.level);
    return {};
}

std::vector<TombDefinition> TombsConfig::Tombs() const {
    return JoinedLists(tombs, [](const TombDefinition& t) { return t.level; });
}

const TombsOfRuinSettings& TombsConfig::Settings() const {
    static const TombsOfRuinSettings defaults;
    return settings ? settings->Value() : defaults;
}

TombsManager& TombsManager::Get() {
    TombsManager* m = Instance();
    if (!m) throw std::logic_error("TombsManager: no tombs asset");
    return *m;
}

bool TombsManager::ShowNotification() const {
    return Tokens() >= 1 && !_notificationDisabled && Unlocked();
}

void TombsManager::Faction(RaceType value) {
    if (value == save.selectedFaction) return;
    save.selectedFaction = value;
    Save();
}

RaceType TombsManager::CurrentFaction() { return Get().save.selectedFaction; }

bool TombsManager::PendingRewards() {
    TombsManager* m = Instance();
    return m && !m->save.justCleared.empty();
}

int32_t TombsManager::Tokens() { return InventoryManager::IsReady() ? TokenAmount() : 0; }

DateTime TombsManager::ResetDate() const {
    return DateTimeManager::FromTicks(platform::DateTime::FromBinary(save.resetDate).ticks);
}

void TombsManager::ResetDate(DateTime value) {
    const platform::DateTime stored{DateTimeManager::ToTicks(value), platform::DateTime::Kind::Utc};
    save.resetDate = stored.ToBinary();
    Save();
}

bool TombsManager::AllowAds() {
    const TombsManager& m = Get();
    const TombsOfRuinSettings& s = m.Settings();
    return (AdsManager::IsReady() || SettingsManager::RemoveAds()) && s.allowAds &&
           m.save.adsWatched < s.adsPerDay;
}

bool TombsManager::Unlocked() { return SettingsManager::TombsOfRuinUnlocked(); }

int32_t TombsManager::Progress(RaceType faction) const {
    switch (faction) {
        case RaceType::Zombie:
            return save.Zombie;
        case RaceType::Skeletal:
            return save.Skeletal;
        case RaceType::Ethereal:
            return save.Ethereal;
        case RaceType::Vampiric:
            return save.Vampiric;
        default:
            return 0;
    }
}

void TombsManager::SelectTeam(BagObject* teamBag) { Get().selectedTeam = teamBag; }

void TombsManager::UseToken() {
    if (InventoryManager::IsReady()) {
        InventoryManager::AddCurrency(CurrencyType::TombsToken, -1);
        return;
    }
    ++save.Retries;
    Save();
}

void TombsManager::ChargeRetries() {
    if (!InventoryManager::IsReady() || save.Retries == 0) return;
    InventoryManager::AddCurrency(CurrencyType::TombsToken, -save.Retries);
    save.Retries = 0;
    Save();
}

void TombsManager::AddTokens(int32_t amount) {
    const int32_t current = TokenAmount();
    const int32_t grant = std::max(0, std::min(Settings().tokensPerDay - current, amount));
    InventoryManager::AddCurrency(CurrencyType::TombsToken, grant);
}

void TombsManager::AddDailyTokens() {
    if (!Unlocked()) return;
    AddTokens(Settings().tokensPerDay);
    save.adsWatched = 0;
    Save();
}

void TombsManager::CheckReset(DateTime now) {
    if (!Unlocked()) return;
    std::lock_guard lock(lockObj);
    if (now < ResetDate()) return;
    const auto day = std::chrono::floor<std::chrono::days>(now);
    ResetDate(DateTime{day + std::chrono::days(1) + std::chrono::hours(4)});
    AddDailyTokens();
}

void TombsManager::FreeCharge() {
    TombsManager& m = Get();
    ++m.save.adsWatched;
    m.Save();
}

void TombsManager::StageCompleted(const Tomb& tomb) {
    switch (save.selectedFaction) {
        case RaceType::Zombie:
            save.Zombie = tomb.Level();
            break;
        case RaceType::Skeletal:
            save.Skeletal = tomb.Level();
            break;
        case RaceType::Ethereal:
            save.Ethereal = tomb.Level();
            break;
        case RaceType::Vampiric:
            save.Vampiric = tomb.Level();
            break;
        default:
            break;
    }
    save.justCleared.push_back(tomb.Level());
    Save();
    EventManager::ON_TOMB_STAGE_COMPLETED(tomb.Level());
}

bool TombsManager::TryCollect(int32_t level) {
    TombsManager& m = Get();
    auto& list = m.save.justCleared;
    const auto removed = std::erase(list, level);
    if (removed == 0) return false;
    m.Save();
    return true;
}

void TombsManager::DisableNotification() {
    _notificationDisabled = true;
    NotificationChanged.Raise();
}

void TombsManager::ResetNotification() {
    _notificationDisabled = false;
    NotificationChanged.Raise();
}

void TombsManager::Save() const {
    DataManager::Enqueue(StaticKey, platform::Object(std::make_shared<TombsSave>(save)));
}

void TombsManager::Load() {
    const platform::Object record = DataManager::LoadSave(*this);
    std::shared_ptr<TombsSave> stored = record.Share<TombsSave>();
    if (record && !stored) DataManager::SetAside(StaticKey, "its record is not a TombsSave");
    save = stored ? *stored : TombsSave{};
    if (!IsFaction(save.selectedFaction)) {
        engine::Log::Warning("TombsManager: saved faction {} is not a tomb faction; Zombie is used",
                             static_cast<int>(save.selectedFaction));
        save.selectedFaction = RaceType::Zombie;
    }
    try {
        (void)platform::DateTime::FromBinary(save.resetDate);
    } catch (const platform::FormatError&) {
        engine::Log::Warning("TombsManager: saved reset date {} is out of range; the reset is due",
                             save.resetDate);
        save.resetDate = 0;
    }
}

void TombsManager::MiscChanged(BagObject& /*bag*/, const BagObject::ItemsEventArgs* /*args*/) {
    NotificationChanged.Raise();
}

void TombsManager::Bind(std::string_view json) {
    TombsManagerNames n;
    platform::json::Read(json, n);
    config.tombs.clear();
    for (const std::string& name : n.tombs)
        config.tombs.push_back(&engine::Resources::Load<TombsRemote>(name));
    config.settings = n.settings.empty()
                          ? nullptr
                          : &engine::Resources::Load<TombsOfRuinSettingsReference>(n.settings);
    miscBag = n.miscBag.empty() ? nullptr : &engine::Resources::Load<BagObject>(n.miscBag);
}

void TombsManager::OnEnable() {
    ScriptableSingletonManager::OnEnable();
    if (miscBag) {
        miscBag->OnItemsChanged.Remove(this, &TombsManager::MiscChanged);
        miscBag->OnItemsChanged.Add(this, &TombsManager::MiscChanged);
    }
    DataManager::OnLoad.Remove(this, &TombsManager::Load);  // once only
    DataManager::OnLoad.Add(this, &TombsManager::Load);
    _notificationDisabled = false;
    NotificationChanged.Raise();
}

void TombsManager::OnDisable() {
    if (miscBag) miscBag->OnItemsChanged.Remove(this, &TombsManager::MiscChanged);
}

}  // namespace dusk
