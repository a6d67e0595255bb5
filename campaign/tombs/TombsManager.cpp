/*
 * Keeps the tombs' record, pays for attempts with tokens, and builds playable tombs from the
 * configured ladder. Bind fills the asset pointers, OnEnable hooks the load handler, and Load
 * replaces the record; play then alters it and Save queues a copy. A battle runs from the stage
 * window through EnterTomb, which fills the shared battle context and spends a token, to
 * StageCompleted, which stores the progress and queues the level for CollectReward. The tokens
 * themselves live in the inventory; the record holds only those still owed.
 */
#include "campaign/tombs/TombsManager.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <boost/describe.hpp>

#include "campaign/JoinedLists.h"
#include "campaign/kingdoms/StageDefinition.h"
#include "core/events/EventManager.h"
#include "core/rewards/RewardRange.h"
#include "core/save/DataManager.h"
#include "core/settings/SettingsManager.h"
#include "core/startup/SceneTransitioner.h"
#include "economy/IdleManager.h"
#include "economy/views/TweenExplosionController.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "inventory/InventoryManager.h"
#include "inventory/ItemObject.h"
#include "online/AdsManager.h"
#include "platform/FormatError.h"
#include "platform/Json.h"
#include "platform/Object.h"
#include "platform/Values.h"

namespace dusk {

namespace {
// Read from the bag each time: the currency view caches per frame, and a refill reads right
// after a charge.
int32_t TokenAmount() {
    // No slot in the bag counts as no tokens.
    auto slot = InventoryManager::BagCurrency::GetBagSlot(CurrencyType::TombsToken);
    return slot ? slot->Amount : 0;
}

// The races that have a progress field in the save; Load uses this to refuse the others.
bool IsFaction(RaceType r) {
    return r == RaceType::Zombie || r == RaceType::Skeletal || r == RaceType::Ethereal ||
           r == RaceType::Vampiric;
}
}  // namespace

// Returns the first problem found as text, or an empty string when the whole block is valid.
std::string ValidationError(const std::vector<TombDefinition>& block) {
    for (const TombDefinition& t : block) {
        // Level 0 is taken: a progress of 0 means that nothing is cleared yet.
        if (t.level < 1) return "a tomb of level " + std::to_string(t.level);
        // A tomb is one uncapped wave of its rules at their base values.
        for (EnemySpawnDetailDefinition e : t.enemies) {
            // The loop variable is a copy, so dropping its wave limits for the check leaves the
            // definition untouched.
            e.waves.clear();
            if (std::string why = SpawnRangeError(e, 1); !why.empty())
                return fmt::format("tomb {} reaches {}", t.level, why);
        }
        if (std::string why = RewardRangeError(t.reward, "reward"); !why.empty())
            return fmt::format("tomb {}: {}", t.level, why);
    }
    return {};
}

// Builds a new vector on each call, so callers that index it repeatedly keep a local copy.
std::vector<TombDefinition> TombsConfig::Tombs() const {
    return JoinedLists(tombs, [](const TombDefinition& t) { return t.level; });
}

const TombsOfRuinSettings& TombsConfig::Settings() const {
    // Static because a reference is returned: it must outlive the call when no settings asset is
    // bound.
    static const TombsOfRuinSettings defaults;
    return settings ? settings->Value() : defaults;
}

// For the static methods that cannot work without an instance; those that can, such as Tokens and
// PendingRewards, do not come through here.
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
    // Stored with the UTC kind in the binary form; the getter takes only the ticks back out.
    const platform::DateTime stored{DateTimeManager::ToTicks(value), platform::DateTime::Kind::Utc};
    save.resetDate = stored.ToBinary();
    Save();
}

bool TombsManager::AllowAds() {
    const TombsManager& m = Get();
    const TombsOfRuinSettings& s = m.Settings();
    // With adsPerDay at 2, counts of 0 and 1 still allow an ad and 2 refuses it, until
    // AddDailyTokens sets the count back to 0.
    return (AdsManager::IsReady() || SettingsManager::RemoveAds()) && s.allowAds &&
           m.save.adsWatched < s.adsPerDay;
}

bool TombsManager::Unlocked() { return SettingsManager::TombsOfRuinUnlocked(); }

// The value is the level last stored by StageCompleted. With levels running 1, 2, 3 it is also the
// ladder index of the next tomb: progress 3 points at index 3, which is level 4.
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

void TombsManager::SelectTeam(BagObject* teamBag) {
    TombsManager& m = Get();
    // Kept as well as passed on, because EnterTomb reloads the context's minions from it.
    m.selectedTeam = teamBag;
    if (m.context) m.context->SetTeam(teamBag);
}

void TombsManager::UseToken() {
    if (InventoryManager::IsReady()) {
        InventoryManager::AddCurrency(CurrencyType::TombsToken, -1);
        return;
    }
    // The debt is part of the save, so it outlasts the session; ChargeRetries settles it when the
    // stage window is next built with the inventory ready.
    ++save.Retries;
    Save();
}

void TombsManager::ChargeRetries() {
    if (!InventoryManager::IsReady() || save.Retries == 0) return;
    InventoryManager::AddCurrency(CurrencyType::TombsToken, -save.Retries);
    // Cleared right after the charge so that the next window does not take the same tokens again.
    // With 2 retries owed, one call adds -2 and leaves 0.
    save.Retries = 0;
    Save();
}

void TombsManager::AddTokens(int32_t amount) {
    const int32_t current = TokenAmount();
    // Fills up to tokensPerDay and never takes any away. With a limit of 10 and an amount of 10,
    // holding 7 grants 3, while holding 12 gives -2, which is raised to 0.
    const int32_t grant = std::max(0, std::min(Settings().tokensPerDay - current, amount));
    InventoryManager::AddCurrency(CurrencyType::TombsToken, grant);
}

void TombsManager::AddDailyTokens() {
    if (!Unlocked()) return;
    // The amount equals the limit, so this tops up rather than adds: 4 held of 10 becomes 10, not
    // 14.
    AddTokens(Settings().tokensPerDay);
    save.adsWatched = 0;
    Save();
}

void TombsManager::CheckReset(DateTime now) {
    // While the tombs are locked the date is not moved either, so a refill that is due stays due
    // until they unlock.
    if (!Unlocked()) return;
    // Held over both the comparison and the move of the date, so two simultaneous calls cannot
    // both refill.
    std::lock_guard lock(lockObj);
    if (now < ResetDate()) return;
    const auto day = std::chrono::floor<std::chrono::days>(now);
    // Counted from the start of the current UTC day: at 02:00 on the 10th, and equally at 05:00,
    // the next reset is 04:00 on the 11th. Counting from now rather than from the old date means
    // that several missed days give one refill.
    ResetDate(DateTime{day + std::chrono::days(1) + std::chrono::hours(4)});
    AddDailyTokens();
}

// Counts an ad against adsPerDay; the token is not added here.
void TombsManager::FreeCharge() {
    TombsManager& m = Get();
    ++m.save.adsWatched;
    m.Save();
}

// Progress goes to the faction selected at this moment, so the selection must still be the one the
// tomb was entered with.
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
    // Queued until CollectReward pays it; PendingRewards is true for as long as the list has
    // entries.
    save.justCleared.push_back(tomb.Level());
    Save();
    // Raised last, so handlers find the new progress and the queued reward already in place.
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

// The flag is not saved: it holds until ResetNotification or the next OnEnable.
void TombsManager::DisableNotification() {
    _notificationDisabled = true;
    NotificationChanged.Raise();
}

void TombsManager::ResetNotification() {
    _notificationDisabled = false;
    NotificationChanged.Raise();
}

void TombsManager::Save() const {
    // Queues a copy, so later changes to the live record do not reach a write that is still
    // waiting.
    DataManager::Enqueue(StaticKey, platform::Object(std::make_shared<TombsSave>(save)));
}

void TombsManager::Load() {
    const platform::Object record = DataManager::LoadSave(*this);
    std::shared_ptr<TombsSave> stored = record.Share<TombsSave>();
    // A missing record quietly gives the defaults; one that is present but of another type is set
    // aside first.
    if (record && !stored) DataManager::SetAside(StaticKey, "its record is not a TombsSave");
    save = stored ? *stored : TombsSave{};
    // Progress and StageCompleted ignore other races, so such a selection would stay at 0 whatever
    // was cleared.
    if (!IsFaction(save.selectedFaction)) {
        engine::Log::Warning("TombsManager: saved faction {} is not a tomb faction; Zombie is used",
                             static_cast<int>(save.selectedFaction));
        save.selectedFaction = RaceType::Zombie;
    }
    // Decoded here only to test it, so that ResetDate() does not throw at each later check.
    try {
        (void)platform::DateTime::FromBinary(save.resetDate);
    } catch (const platform::FormatError&) {
        engine::Log::Warning("TombsManager: saved reset date {} is out of range; the reset is due",
                             save.resetDate);
        // Zero decodes to the earliest date, which makes the next CheckReset refill and write a
        // proper date.
        save.resetDate = 0;
    }
}

// --- building tombs

std::vector<Tomb> TombsManager::ViewModel() {
    return GetSurroundingStages(StageDifficulty::Nightmare, Progress());
}

std::vector<Tomb> TombsManager::GetSurroundingStages(StageDifficulty difficulty,
                                                     int32_t stageIndex) {
    // Owed tokens are taken before the stages are shown, so the count beside them is already
    // right.
    ChargeRetries();
    const std::vector<TombDefinition> ladder = TombDefinitions();
    const int32_t count = static_cast<int32_t>(ladder.size());
    // Puts two tombs before the index and two after, shifted at the ends. In a ladder of 20, index
    // 10 shows indices 8 to 12 and index 19 shows 15 to 19; with 3 tombs the start is 0 and the
    // loop stops at 3.
    const int32_t start = std::max(0, std::min(stageIndex - 2, count - 5));
    // Built once for the window, since each factory joins the configuration assets and prepares
    // the base values anew.
    const TombEnemiesFactory factory = Factory(difficulty);
    std::vector<Tomb> window;
    for (int32_t i = start; i < std::min(start + 5, count); ++i)
        window.push_back(GetTombStage(ladder[static_cast<size_t>(i)], factory));
    return window;
}

Tomb TombsManager::GetTombStage(int32_t stageIndex) const {
    const std::vector<TombDefinition> ladder = TombDefinitions();
    // A negative index turns into a huge size_t, so at() throws for it just as it does past the
    // end.
    return GetTombStage(ladder.at(static_cast<size_t>(stageIndex)), StageDifficulty::Nightmare);
}

Tomb TombsManager::GetTombStage(const TombDefinition& definition,
                                StageDifficulty difficulty) const {
    return GetTombStage(definition, Factory(difficulty));
}

Tomb TombsManager::GetTombStage(const TombDefinition& definition,
                                const TombEnemiesFactory& enemyFactory) {
    return Tomb(definition, enemyFactory.Waves(definition));
}

std::unique_ptr<EnemyConfigsReference> TombsManager::EnemyConfigsReference(
    StageDifficulty difficulty) const {
    // Normal also serves any difficulty without a case below.
    const std::vector<const dusk::EnemyConfigsReference*>* list = &normal;
    switch (difficulty) {
        case StageDifficulty::Hard:
            list = &hard;
            break;
        case StageDifficulty::Nightmare:
            list = &nightmare;
            break;
        case StageDifficulty::Hell:
            list = &hell;
            break;
        case StageDifficulty::Impossible:
            list = &impossible;
            break;
        default:
            break;
    }
    // Joined into a new object that the caller owns, in asset order and skipping null entries, so
    // the source assets stay unchanged.
    auto merged = std::make_unique<dusk::EnemyConfigsReference>();
    merged->useRemote = false;
    for (const dusk::EnemyConfigsReference* ref : *list)
        if (ref)
            merged->data.values.insert(merged->data.values.end(), ref->data.values.begin(),
                                       ref->data.values.end());
    return merged;
}

TombEnemiesFactory TombsManager::Factory(StageDifficulty difficulty) const {
    static const UnitBaseValues<EnemyType, EnemyBase> noValues;
    static const dusk::RankModifiers noRanks;
    // A copy, because OnAfterDeserialize runs on it and the shared asset must not change; it is
    // then moved into the factory.
    UnitBaseValues<EnemyType, EnemyBase> values =
        enemyBaseValues ? enemyBaseValues->Value() : noValues;
    values.OnAfterDeserialize();
    return TombEnemiesFactory(EnemyConfigsReference(difficulty)->data, std::move(values),
                              enemyRankModifiers ? enemyRankModifiers->Value() : noRanks,
                              enemyStatGrowth);
}

// Nothing is removed from the queue until the payment is known to be possible, so each early false
// return below leaves the level pending, except for a reward that can never be paid.
bool TombsManager::CollectReward(int32_t level, const RewardConfig& reward) {
    const bool never = reward.type == RewardType::None ||
                       (reward.type == RewardType::Item && reward.itemType == ItemType::Skin);
    if (never) {
        engine::Log::Warning("Couldn't collect reward from tomb {}", level);
        // Taken off the queue unpaid; otherwise PendingRewards would stay true for good.
        TryCollect(level);
        return false;
    }
    std::shared_ptr<Item> item;
    BagObject* bag = nullptr;
    if (reward.type == RewardType::Item) {
        const ItemObject* definition = InventoryManager::Instance() ? reward.ItemObject() : nullptr;
        bag = definition ? InventoryManager::Bag(reward.itemType) : nullptr;
        if (!bag) return false;  // not payable now: it waits for the next showing
        // Made before the level is collected, so a failure while creating it does not cost the
        // player the reward.
        item = definition->CreateItem(reward.rank, reward.level);
        if (reward.itemType == ItemType::Equipment) item->SpriteIndex = reward.spriteIndex;
    } else if (!IdleManager::Instance() || (TweenExplosionController::IsMisc(reward.currencyType) &&
                                            !InventoryManager::IsReady())) {
        // An item-held currency without the inventory (the battle scene) would be lost.
        return false;
    }
    // The gate against double payment: a second call for the same level finds no entry and stops
    // before paying.
    if (!TryCollect(level)) return false;
    if (bag)
        bag->AddItem(item, reward.amount, false);
    else
        IdleManager::AddCurrencyWithAnimation(reward.currencyType, reward.amount);
    return true;
}

// --- the battle road

void TombsManager::EnterTomb(const Tomb& stage) {
    // Tokens() is also 0 while the inventory is not ready, so no battle starts then.
    if (Tokens() <= 0 || !context) return;
    // The selected faction's team; the start popup picks it just before.
    context->ReloadMinions(selectedTeam.get(), ownedBag.get(), necrobag.get());
    // The context must be complete before the scene loads, and the token is spent only once it is.
    context->ReloadWaves(stage.Waves());
    context->SetEnvironment(Settings().environment);
    context->Faction(save.selectedFaction);
    context->Tomb(stage);
    UseToken();
    SceneTransitioner::LoadScene(kTombBattleScene, false);
}

void TombsManager::Retry() {
    if (Tokens() <= 0) {
        Back();
        return;
    }
    // The context is left as EnterTomb filled it, so the reloaded scene plays the same tomb.
    Get().UseToken();
    SceneTransitioner::Reload();
}

void TombsManager::Back() {
    const SceneTransitioner* transitioner = SceneTransitioner::Instance();
    if (transitioner && transitioner->currentSceneIndex() == kTombBattleScene)
        SceneTransitioner::LoadScene(kMainScene, false);
    else
        SceneTransitioner::Back();
}

// Tokens are misc items, so any change in that bag may switch the badge; listeners work out the
// new state themselves.
void TombsManager::MiscChanged(BagObject& /*bag*/, const BagObject::ItemsEventArgs* /*args*/) {
    NotificationChanged.Raise();
}

void TombsManager::Bind(std::string_view json) {
    TombsManagerNames n;
    platform::json::Read(json, n);
    // Emptied first, so binding again replaces the blocks instead of adding to them. Below, an
    // asset without a name becomes a null pointer, which the using code checks.
    config.tombs.clear();
    for (const std::string& name : n.tombs)
        config.tombs.push_back(&engine::Resources::Load<TombsRemote>(name));
    config.settings = n.settings.empty()
                          ? nullptr
                          : &engine::Resources::Load<TombsOfRuinSettingsReference>(n.settings);
    miscBag = n.miscBag.empty() ? nullptr : &engine::Resources::Load<BagObject>(n.miscBag);
    const std::pair<std::vector<const dusk::EnemyConfigsReference*>*, std::vector<std::string>*>
        difficulties[] = {{&normal, &n.normal},
                          {&hard, &n.hard},
                          {&nightmare, &n.nightmare},
                          {&hell, &n.hell},
                          {&impossible, &n.impossible}};
    // Each pair ties a member list to its names, so the five difficulties share one clear-and-load
    // loop.
    for (auto& [list, names] : difficulties) {
        list->clear();
        for (const std::string& name : *names)
            list->push_back(&engine::Resources::Load<dusk::EnemyConfigsReference>(name));
    }
    enemyRankModifiers =
        n.enemyRankModifiers.empty()
            ? nullptr
            : &engine::Resources::Load<RankModifiersReference>(n.enemyRankModifiers);
    enemyBaseValues = n.enemyBaseValues.empty()
                          ? nullptr
                          : &engine::Resources::Load<EnemyBaseValuesReference>(n.enemyBaseValues);
    enemyStatGrowth = n.enemyStatGrowth;
    context =
        n.context.empty() ? nullptr : &engine::Resources::Load<TombBattleContextAsset>(n.context);
    ownedBag = n.ownedBag.empty() ? nullptr : &engine::Resources::Load<BagObject>(n.ownedBag);
    necrobag = n.necrobag.empty() ? nullptr : &engine::Resources::Load<BagObject>(n.necrobag);
}

void TombsManager::OnEnable() {
    ScriptableSingletonManager::OnEnable();
    // Needs Bind to have run: without the bag, token changes raise no notification. Removing
    // before adding keeps it to one handler when enabled repeatedly.
    if (miscBag) {
        miscBag->OnItemsChanged.Remove(this, &TombsManager::MiscChanged);
        miscBag->OnItemsChanged.Add(this, &TombsManager::MiscChanged);
    }
    // OnDisable leaves this handler attached, so without the removal a second enable would load
    // the save twice.
    DataManager::OnLoad.Remove(this, &TombsManager::Load);  // once only
    DataManager::OnLoad.Add(this, &TombsManager::Load);
    _notificationDisabled = false;
    NotificationChanged.Raise();
}

void TombsManager::OnDisable() {
    if (miscBag) miscBag->OnItemsChanged.Remove(this, &TombsManager::MiscChanged);
}

}  // namespace dusk
