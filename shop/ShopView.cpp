/*
 * Runs the shop page: it draws the daily deals, builds their entries, sells refreshes and puts up
 * the value packs, with the live page reached through one shared State. OnCreate loads the save,
 * the first tick with the tab on starts Setup, and only once Setup has ended do the ticks renew
 * deals and update labels and buttons. InitDeals must come before InstantiateDeals, which builds
 * the entries from poolsAvailable. Purchases and draws end in Save, which queues a snapshot of the
 * whole state.
 */
#include "shop/ShopView.h"

#include <algorithm>
#include <chrono>

#include "core/config/CatalogConfiguration.h"
#include "core/events/EventManager.h"
#include "core/save/DataManager.h"
#include "core/settings/SettingsManager.h"
#include "economy/IdleManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Random.h"
#include "engine/Reset.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "inventory/CharacterController.h"
#include "online/AdsManager.h"
#include "online/AnalyticsManager.h"
#include "platform/Json.h"
#include "platform/localization/Localization.h"
#include "platform/remote/RemoteConfig.h"
#include "shop/ChestGiftController.h"
#include "shop/ChestGiftView.h"
#include "shop/RestoreManager.h"
#include "shop/ShopItemView.h"
#include "shop/ShopSaveFile.h"
#include "shop/VladSpecialOffersManager.h"
#include "ui/GUIManager.h"
#include "ui/StyleGuide.h"

namespace dusk {

namespace {

using namespace std::chrono;
using Pool = ShopView::ShopDeal::ShopPool;

struct State {
    engine::Ref<ShopView> instance;
    engine::Ref<ShopItemView> commonRare;
};
engine::ProcessValue<State>& Live() {
    static engine::ProcessValue<State> state;
    return state;
}

// Compared with the DealName that InitDeals copies from the slot's Name, so renaming the slot in
// ShopDeals leaves CommonRareEquipment() null.
constexpr const char* kCommonRare = "Common & Rare Equipment";

// An empty DateTime means "never" in the live fields and Min means it in the record; FromRecord
// must keep the same pairing.
platform::DateTime ToRecord(DateTime t) {
    if (t == DateTime{}) return platform::DateTime::Min();
    return {DateTimeManager::ToTicks(t), platform::DateTime::Kind::Utc};
}
DateTime FromRecord(const platform::DateTime& t) {
    return t == platform::DateTime::Min() ? DateTime{} : DateTimeManager::FromTicks(t.ticks);
}

std::string Translate(const char* term) {
    // A term without a translation shows as the term itself.
    return platform::Localization::GetTranslation(term).value_or(term);
}

// "\n" and "\t" written in a title become the characters.
std::string Unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // A backslash that ends the title or stands before another character is kept as written.
        if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == 'n' || s[i + 1] == 't')) {
            out.push_back(s[++i] == 'n' ? '\n' : '\t');
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

// The "Shop Values" record.
struct ShopCategories {
    bool value = false;
    bool deals = false;
    bool packs = false;
    bool equipment = false;
};
DUSK_RECORD(ShopCategories, "ShopValues+Categories", (), (value, deals, packs, equipment))
struct ShopValues {
    ShopCategories categories;
    int32_t refreshLimit = 0;
};
DUSK_RECORD(ShopValues, "ShopValues", (), (categories, refreshLimit))

}  // namespace

ShopView* ShopView::Instance() { return (*Live()).instance.get(); }
ShopItemView* ShopView::CommonRareEquipment() { return (*Live()).commonRare.get(); }

const CatalogReference& ShopView::Catalog() {
    // Static, so that the reference returned without a shop or catalogue stays valid.
    static const CatalogReference kNone;
    const ShopView* shop = Instance();
    const dusk::CatalogConfiguration* c = shop ? shop->CatalogConfiguration.get() : nullptr;
    return c ? c->Value() : kNone;
}

// --- the rules

DateTime ShopView::ResetDateFor(DateTime drawn) { return floor<days>(drawn) + days(1) + hours(4); }

// The argument counts refreshes already made: 0 and 1 both cost 50, 2 costs 100 and 3 costs 150.
int ShopView::RefreshCost(int made) { return std::max(50, 50 * made); }

// Walks the running sum of weights until it reaches r. With rates 1 and 3, r = 0.5 gives index 0
// and r = 2 gives index 1; a boundary value such as r = 1 belongs to the earlier entry.
int ShopView::DrawIndex(const std::vector<Pool>& pool, float r) {
    float sum = 0;
    for (size_t i = 0; i < pool.size(); ++i) {
        sum += pool[i].Rate;
        if (r <= sum) return static_cast<int>(i);
    }
    // Rounding can leave r a hair above the sum: the last entry with a weight takes it.
    for (size_t i = pool.size(); i-- > 0;)
        if (pool[i].Rate > 0) return static_cast<int>(i);
    return pool.empty() ? -1 : 0;
}

std::pair<int, int> ShopView::CountdownParts(DateTime now, DateTime until) {
    const auto span = until - now;
    const int h = static_cast<int>(duration_cast<hours>(span).count());
    const int m =
        static_cast<int>(duration_cast<minutes>(span - duration_cast<hours>(span)).count());
    // The started minute counts as whole: 2 h 10 min 20 s gives 2 and 11. At 2 h 59 min 30 s the
    // result stays 2 and 59, so that the label never shows 60 minutes.
    return {h, m == 59 ? 59 : m + 1};
}

// With a count of 3, exclusions {0, 2} give {1}, while {0, 1, 2} give all three and empty the
// list. The caller's own list is changed, so it has to save afterwards.
std::vector<int> ShopView::OfferedValuePacks(int count, std::vector<int32_t>& excluded) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        if (std::find(excluded.begin(), excluded.end(), i) == excluded.end()) out.push_back(i);
    if (out.empty()) {
        excluded.clear();
        for (int i = 0; i < count; ++i) out.push_back(i);
    }
    return out;
}

bool ShopView::ValueDay(DateTime shifted) {
    const weekday d{floor<days>(shifted)};
    // In real time this is Friday 04:00 UTC up to, but not including, Monday 04:00 UTC.
    return d == Friday || d == Saturday || d == Sunday;
}

// --- state

bool ShopView::DealCollected(int i) {
    ShopView* s = Instance();
    return s && i >= 0 && i < static_cast<int>(s->dealsCollected.size()) && s->dealsCollected[i];
}

void ShopView::PurchasedDeal(int id) {
    ShopView* s = Instance();
    // The id is a position in the deals list, not a slot number: a daily entry, when there is one,
    // takes position 0. An id outside the flags is ignored and nothing is saved.
    if (!s || id < 0 || id >= static_cast<int>(s->dealsCollected.size())) return;
    s->dealsCollected[id] = true;
    s->Save();
}

void ShopView::PurchasedValuePack(int siblingIndex) {
    ShopView* s = Instance();
    if (!s) return;
    // The index is the entry's position under ValueContent, which UpdateValuePacks compares with
    // each child's siblingIndex.
    s->valuePacksBought.push_back(siblingIndex);
    s->Save();
}

bool ShopView::HasNonConsumable(const std::string& id) {
    ShopView* s = Instance();
    return s && s->nonConsumablesBought.contains(id);
}

void ShopView::PurchasedNonConsumable(const std::string& id) {
    ShopView* s = Instance();
    if (!s || !s->nonConsumablesBought.insert(id).second) return;
    RestoreManager::TryAdd();
    s->Save();
}

bool ShopView::HasFirstPurchase(CurrencyType type) {
    ShopView* s = Instance();
    return s && std::find(s->firstPurchase.begin(), s->firstPurchase.end(), type) !=
                    s->firstPurchase.end();
}

void ShopView::FirstPurchase(CurrencyType type) {
    ShopView* s = Instance();
    // Keeps each currency in the list at most once and avoids a needless save.
    if (!s || HasFirstPurchase(type)) return;
    s->firstPurchase.push_back(type);
    s->Save();
}

// --- save

bool ShopView::LoadSaveFile() {
    const platform::Object record = DataManager::LoadSave(*this);
    // Share gives null for a record of another type. That case warns and then loads like a first
    // start, with default values.
    std::shared_ptr<ShopSaveFile> save = record.Share<ShopSaveFile>();
    if (record && !save) engine::Log::Warning("Shop: \"{}\" is not a shop record", StaticKey);
    const ShopSaveFile s = save ? *save : ShopSaveFile{};
    resetDate = FromRecord(s.ResetDate);
    dealsCollected.clear();
    if (s.DealsCollected) dealsCollected.assign(s.DealsCollected->begin(), s.DealsCollected->end());
    // An empty list counts as drawn only when a draw was saved with it.
    if (save) poolsAvailable = s.PoolsAvailable;
    valueTime = FromRecord(s.ValueTime);
    excludedValuePacks = s.ExcludedValuePacks;
    nonConsumablesBought = s.NonConsumablesBought;
    refreshes = s.Refreshes;
    firstPurchase = s.FirstPurchase;
    valuePacksBought = s.ValuePacksBought;
    // True only when a shop record was read; the fields are set from defaults otherwise.
    return save != nullptr;
}

ShopSaveFile ShopView::CreateSaveData() const {
    ShopSaveFile s;
    s.ResetDate = ToRecord(resetDate);
    platform::Array<bool> collected;
    collected.assign(dealsCollected.begin(), dealsCollected.end());
    s.DealsCollected = std::move(collected);
    // A save made before the first draw stores an empty list too. Loading it still leads to a
    // draw, because the reset date saved beside it is then the empty one, which has always passed.
    s.PoolsAvailable = poolsAvailable.value_or(std::vector<Pool>{});
    s.ValueTime = ToRecord(valueTime);
    // These two are constants kept for the layout; LoadSaveFile does not read them back.
    s.ValuePackBought = false;
    s.ValuePackIndex = -1;
    s.ExcludedValuePacks = excludedValuePacks;
    s.NonConsumablesBought = nonConsumablesBought;
    s.Refreshes = refreshes;
    s.FirstPurchase = firstPurchase;
    s.ValuePacksBought = valuePacksBought;
    return s;
}

// Queues a copy of the state as it is now, so a later change needs another Save to be kept.
void ShopView::Save() {
    DataManager::Enqueue(StaticKey,
                         platform::Object(std::make_shared<ShopSaveFile>(CreateSaveData())));
}

// --- lifecycle

void ShopView::OnCreate() {
    (*Live()).instance = this;
    // Keeps the label's template with its "{0}", since OnTick overwrites the label's text with the
    // filled-in version.
    if (StockTMP) stockText = StockTMP->text;
    LoadSaveFile();
}

void ShopView::OnDestroy() {
    // A newer page may have taken the slot in OnCreate; an older one going away must not clear it.
    if (Instance() == this) (*Live()).instance = nullptr;
    Behaviour::OnDestroy();
}

void ShopView::OnEnable() {
    if (VampireAnimation) VampireAnimation->SetActive(true);
}
void ShopView::OnDisable() {
    if (VampireAnimation) VampireAnimation->SetActive(false);
    // Takes back the listeners added by ResetDailyDeals, so the ad callbacks are not left bound to
    // a disabled page.
    if (waitingResult) {
        AdsManager::RemoveListeners(engine::Delegate<>(this, &ShopView::OnFinishedAd),
                                    engine::Delegate<>(this, &ShopView::OnFailedAd));
        waitingResult = false;
    }
}

void ShopView::ReadValues(const std::string& json) {
    ShopValues v;
    try {
        platform::json::Read(json, v);
    } catch (const std::exception& e) {
        engine::Log::Warning("Shop: \"Shop Values\" does not read ({}); the sections stay off",
                             e.what());
        // Reading may have filled some fields before it threw, so the whole record is put back to
        // its defaults.
        v = ShopValues{};
    }
    valueCategory = v.categories.value;
    dealsCategory = v.categories.deals;
    packsCategory = v.categories.packs;
    equipmentCategory = v.categories.equipment;
    // A missing or negative limit becomes 0, which means no refresh can be made and the button
    // stays disabled.
    refreshLimit = std::max(0, v.refreshLimit);
}

void ShopView::Init() {
    // OnTick calls Init on every frame until Initialized is set, so waitingSetup keeps a second
    // Setup from starting while the first still waits.
    if (Initialized || waitingSetup) return;
    waitingSetup = true;
    StartRoutine(Setup(), "Setup");
}

void ShopView::OpenPage() {
    object().SetActive(true);
    ShopToggle->SetIsOn(true);
}

engine::Routine<> ShopView::Setup() {
    // Both are needed before going on: the time decides whether the saved deals have run out.
    co_await engine::Until(
        [] { return CharacterController::IsReady() && DateTimeManager::IsReady(); });
    const auto config = platform::RemoteConfigService::Instance().appConfig();
    ReadValues(config ? config->GetJson("Shop Values", "{}") : "{}");
    const DateTime now = DateTimeManager::UtcNow();
    // Saved deals are kept until their reset time. If only the pools are missing, new ones are
    // drawn but the refreshes already made still count.
    if (now >= resetDate || !poolsAvailable) InitDeals(now, now >= resetDate);
    InstantiateDeals();
    // Set last, because from then on OnTick works on the pools and entries made above.
    Initialized = true;
    waitingSetup = false;
}

void ShopView::InitDeals(DateTime currentDate, bool resetRefreshes) {
    poolsAvailable.emplace();
    for (const ShopDeal& slot : ShopDeals) {
        // An empty pool would make DrawIndex return -1, which is used as an index below.
        if (slot.Pool.empty()) continue;
        float total = 0;
        for (const Pool& p : slot.Pool) total += p.Rate;
        // Copied once and then advanced on its own; copying the shared state at each draw could
        // repeat the same values.
        if (!dealRandom_) dealRandom_ = engine::Random::State();
        // [0, total], both ends included, as the shared generator's float range.
        const float r = total * static_cast<float>(dealRandom_->NextU32() >> 8) / 16777215.0f;
        const int i = DrawIndex(slot.Pool, r);
        Pool drawn = slot.Pool[static_cast<size_t>(i)];
        // The drawn copy carries its slot's name into the save, so InstantiateDeals can still tell
        // the slot after a reload.
        drawn.DealName = slot.Name;
        poolsAvailable->push_back(std::move(drawn));
    }
    resetDate = ResetDateFor(currentDate);
    // One flag more than there are slots, for the daily entry that InstantiateDeals puts ahead of
    // the deals.
    dealsCollected.assign(ShopDeals.size() + 1, false);
    if (resetRefreshes) refreshes = 0;
    Save();
}

// Looks the text up in the present ShopDeals by title, as the pool may come from a save. The first
// match wins, and an unknown title gives an empty string.
std::string ShopView::GetLocalizationString(const Pool& pool) const {
    for (const ShopDeal& slot : ShopDeals)
        for (const Pool& p : slot.Pool)
            if (p.Title == pool.Title) return p.LocalizationString;
    return "";
}

void ShopView::InstantiateDeals() {
    engine::SceneObject* content = DealsContent.get();
    if (!content) return;
    // Must be made first: it takes child 0, so the deals start at 1, matching dealsCollected.
    if (!DailyPrefab.empty() && engine::Prefabs::Exists(DailyPrefab))
        engine::Prefabs::Instantiate(DailyPrefab, content);
    (*Live()).commonRare = nullptr;
    for (const Pool& pool : poolsAvailable.value_or(std::vector<Pool>{})) {
        std::string prefab;
        if (pool.Content.type == RewardType::Currency) {
            prefab = CurrencyPrefab;
        } else if (pool.Content.type == RewardType::Item) {
            // When several templates name the same item type, the last one wins.
            for (const ShopPrefab& p : ShopPrefabs)
                if (p.Type == pool.Content.itemType) prefab = p.Prefab;
        }
        // A reward that is neither currency nor item, or a template that is not registered, gives
        // no entry.
        if (prefab.empty() || !engine::Prefabs::Exists(prefab)) continue;
        engine::SceneObject& entry = engine::Prefabs::Instantiate(prefab, content);
        // The number is the child position, so with a daily entry in front the first deal is
        // "Deal1".
        entry.name = "Deal" + std::to_string(entry.siblingIndex());
        entry.tag = "Deal";
        ShopItemView* view = entry.GetComponentInChildren<ShopItemView>(true);
        if (!view) continue;
        view->PayWithCurrency = true;
        view->Title = Unescape(pool.Title);
        view->LocalizationString = GetLocalizationString(pool);
        view->Reward = pool.Content;
        view->Currency = pool.Currency;
        view->Price = pool.Price;
        if (pool.DealName == kCommonRare) (*Live()).commonRare = view;
    }
}

void ShopView::DestroyChildren(engine::SceneObject* parent) {
    if (!parent) return;
    for (engine::SceneObject* child : parent->children()) engine::Engine::Destroy(*child);
}

void ShopView::RefreshShop() {
    DestroyChildren(DealsContent.get());
    // Counted before InitDeals, which saves, so the new count and the new deals go into the same
    // snapshot. Passing false keeps that count from being zeroed.
    ++refreshes;
    InitDeals(DateTimeManager::UtcNow(), false);
    InstantiateDeals();
    EventManager::ON_SHOP_REFRESHED();
}

// Tries the ways to pay in turn. With a limit of 3 and ads on, the first refresh costs an ad, the
// second 50 blood and the third 100; a fourth press does nothing. With RemoveAds the first is
// free. UpdateRefreshButton repeats this order for its label, so the two must change together.
void ShopView::ResetDailyDeals() {
    if (refreshes >= refreshLimit) return;
    const int cost = RefreshCost(refreshes);
    if (SettingsManager::RemoveAds() && refreshes == 0) {
        RefreshShop();
        AnalyticsManager::Event("refresh_deals_remove_ads");
        return;
    }
    if (!SettingsManager::AdsDisabled() && refreshes == 0) {
        // Listeners and flag are set before the ad is requested, so an answer given during the
        // call is not missed. The refresh itself happens in OnFinishedAd.
        AdsManager::AddListeners(engine::Delegate<>(this, &ShopView::OnFinishedAd),
                                 engine::Delegate<>(this, &ShopView::OnFailedAd));
        waitingResult = true;
        AdsManager::ShowRewardedAd("refresh_deals");
        return;
    }
    if (IdleManager::PremiumCurrency() < cost) {
        GUIManager::ShowBloodPack(cost);
        return;
    }
    // The cost was worked out before RefreshShop raises the count, so the player pays the price
    // the button showed.
    IdleManager::AddPremiumCurrency(-cost, 0);
    RefreshShop();
    AnalyticsManager::Event("refresh_deals_blood");
}

void ShopView::OnFinishedAd() {
    AdsManager::RemoveListeners(engine::Delegate<>(this, &ShopView::OnFinishedAd),
                                engine::Delegate<>(this, &ShopView::OnFailedAd));
    // Only an answer still awaited refreshes the deals; a second one finds the flag cleared.
    if (!waitingResult) return;
    waitingResult = false;
    RefreshShop();
}

void ShopView::OnFailedAd() {
    AdsManager::RemoveListeners(engine::Delegate<>(this, &ShopView::OnFinishedAd),
                                engine::Delegate<>(this, &ShopView::OnFailedAd));
    waitingResult = false;
}

// --- every frame

std::string ShopView::CountdownText(DateTime now) const {
    const auto [h, m] = CountdownParts(now, resetDate);
    return std::to_string(h) + Translate("Time/hours_abbr") + " " + std::to_string(m) +
           Translate("Time/minutes_abbr");
}

void ShopView::UpdateDeals(DateTime now) {
    engine::SceneObject* content = DealsContent.get();
    if (!content) return;
    // ResetDateFor gives a time later than now, so the next tick does not draw again.
    if (now >= resetDate) {
        DestroyChildren(content);
        InitDeals(now, true);
        InstantiateDeals();
        return;
    }
    const auto children = content->children();
    // Child i goes with flag i. With six slots and a daily entry there are seven of each; if an
    // entry was skipped the counts differ, and the buttons are left as they are rather than
    // matched to the wrong flags.
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i]->GetComponentInChildren<ChestGiftView>(true)) {
            if (Notification)
                Notification->SetActive(ShopToggle && ShopToggle->interactable &&
                                        ChestGiftController::IsAvailable());
        } else if (children.size() == dealsCollected.size()) {
            if (auto* button = children[i]->GetComponentInChildren<engine::ui::Button>(true))
                button->interactable = !dealsCollected[i];
        }
    }
}

void ShopView::UpdateRefreshButton(const std::string& countdown) {
    engine::ui::Label* text = DailyDealsRefreshText.get();
    engine::ui::Button* button = DailyDealsRefreshBtn.get();
    if (button) button->interactable = refreshes < refreshLimit;
    if (!text) return;
    if (refreshes >= refreshLimit) {
        text->text = countdown;
    } else if (SettingsManager::RemoveAds() && refreshes == 0) {
        text->text = Translate("Button/Refresh");
    } else if (refreshes > 0 || SettingsManager::AdsDisabled()) {
        text->text = Translate("Button/Refresh") + "\n" + std::to_string(RefreshCost(refreshes)) +
                     " " + StyleGuide::CurrencyIconString(CurrencyType::Blood, 100);
    } else {
        text->text = Translate("Button/Refresh") + "<sprite name=\"icon_ad\">";
    }
}

void ShopView::UpdateValuePacks(DateTime now) {
    engine::SceneObject* content = ValueContent.get();
    const DateTime shifted = now - hours(4);
    // Four days outlast the three-day weekend. A cycle begun at the first moment of Friday ends on
    // Tuesday, and one begun late on Sunday ends late on Thursday, still before the next Friday.
    // Both times are on the shifted clock.
    if (valueTime > DateTime{} && shifted - valueTime >= days(4)) {
        if (valuePack) DestroyChildren(content);
        valuePack = false;
        valuePacksBought.clear();
    }
    // The starter pack has the top of the page to itself while it is offered.
    if (!valuePack && !VladSpecialOffersManager::StarterPackOffered() &&
        (ValueDay(shifted) || DebugEnabled)) {
        for (int i :
             OfferedValuePacks(static_cast<int>(ValueBundlePrefabs.size()), excludedValuePacks))
            if (content && engine::Prefabs::Exists(ValueBundlePrefabs[static_cast<size_t>(i)]))
                engine::Prefabs::Instantiate(ValueBundlePrefabs[static_cast<size_t>(i)], content)
                    .name = "ValuePack" + std::to_string(i + 1);
        // Set even if no template was found, or this block would run and save on every tick. The
        // flag is not saved: after a restart during the weekend the packs are built again, and the
        // loaded valuePacksBought still disables the bought ones.
        valuePack = true;
        valueTime = shifted;
        Save();
    }
    if (!valuePack || !content) return;
    const bool showing = ValueDay(shifted) || DebugEnabled;
    for (engine::SceneObject* child : content->children()) {
        // Once the weekend is over the entries go, but valuePack stays true until the four days
        // have passed.
        if (!showing) {
            engine::Engine::Destroy(*child);
            continue;
        }
        const int index = child->siblingIndex();
        const bool bought = std::find(valuePacksBought.begin(), valuePacksBought.end(), index) !=
                            valuePacksBought.end();
        if (auto* button = child->GetComponentInChildren<engine::ui::Button>(true))
            button->interactable = !bought;
    }
}

void ShopView::OnTick() {
    if (!Initialized) {
        // The deals are drawn when the page first opens.
        if (ShopToggle && ShopToggle->isOn()) Init();
        return;
    }
    // A page without a ShopToggle counts as shown, but the branch above then never starts the
    // setup, so Init has to be called from elsewhere.
    const bool on = !ShopToggle || ShopToggle->isOn();
    if (Purchases) Purchases->SetActive(!on);
    if (Categories) Categories->SetActive(on);
    if (!on) return;
    const DateTime now = DateTimeManager::UtcNow();
    // Renews overdue deals before the countdown is made, so the text runs to the new reset time
    // and not to one already past.
    UpdateDeals(now);
    const std::string countdown = CountdownText(now);
    if (StockTMP) {
        // Starts again from the template each time, because the replacement uses up the "{0}".
        std::string text = stockText;
        if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, countdown);
        StockTMP->text = text;
    }
    UpdateRefreshButton(countdown);
    if (engine::SceneObject* starter = StarterContent ? StarterContent->parent() : nullptr)
        starter->SetActive(VladSpecialOffersManager::StarterPackOffered());
    UpdateValuePacks(now);
    // Comes after UpdateValuePacks so that packs built in this tick are counted. The parent is
    // switched, which hides the whole section when it holds no entry.
    if (engine::SceneObject* value = ValueContent ? ValueContent->parent() : nullptr)
        value->SetActive(ValueContent->childCount() > 0 && valueCategory);
    if (engine::SceneObject* deals = DealsContent ? DealsContent->parent() : nullptr)
        deals->SetActive(dealsCategory);
}

}  // namespace dusk
