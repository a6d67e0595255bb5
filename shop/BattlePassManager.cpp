/*
 * Keeps one save entry per season number and turns kills into experience, experience into tiers
 * and tiers into rewards. OnEnemyKilled adds experience and runs UpdateTier, which buys tiers and
 * raises TierUpdated for the listeners. Claim pays the current season's rewards and
 * GrantPastSeasons those of the others, both through GiveReward. Load replaces the whole save
 * object, so a pointer from Season must not be kept across a load.
 */
#include "shop/BattlePassManager.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "core/events/EventManager.h"
#include "core/save/DataManager.h"
#include "core/time/DateTimeManager.h"
#include "economy/IdleManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "inventory/BagObject.h"
#include "inventory/BagSlot.h"
#include "inventory/InventoryManager.h"
#include "inventory/ItemObject.h"
#include "inventory/RewardHelper.h"
#include "platform/Json.h"
#include "ui/GUIManager.h"

namespace dusk::battle_pass {

// The manager's asset file: the configuration asset by name.
struct BattlePassManagerNames {
    std::string Configuration;
};
DUSK_RECORD(BattlePassManagerNames, "BattlePassManagerNames", (), (Configuration))

namespace {

// Settings returns a reference, so the fallback for a missing manager or configuration has to
// outlive the call.
const BattlePassReference kNoSettings{};

bool Holds(const std::vector<int32_t>& list, int32_t index) {
    return std::ranges::find(list, index) != list.end();
}

// The reward of a tier on one track, or null when the track has none there.
const RewardConfig* TrackReward(const BattlePassSeason& season, int tier, bool premium) {
    const auto& track = premium ? season.Rewards.Premium : season.Rewards.Free;
    // The two tracks may differ in length: with 30 free and 28 premium rewards, tier 28 has a free
    // reward but null for premium.
    if (tier < 0 || tier >= static_cast<int>(track.size())) return nullptr;
    return &track[static_cast<size_t>(tier)];
}

// Adds an item reward's copies to its bag; items that exist one by one (no ID) are made one
// per copy and gathered in the temporary bag first. False when no copy found a place.
bool GiveItem(const RewardConfig& model) {
    const ItemObject* asset = RewardHelper::ItemObject(model);
    if (!asset) return false;
    std::shared_ptr<Item> item = asset->CreateItem(model.rank, model.level);
    if (!item) return false;
    // A skin has no bag: making its item is what unlocks it.
    if (model.itemType == ItemType::Skin) return true;
    BagObject* bag = InventoryManager::Bag(model.itemType);
    if (!bag) return false;
    if (!asset->ID.empty()) return bag->AddItem(item, model.amount, false);
    BagObject* temp = InventoryManager::TempBag();
    if (!temp) return false;
    // Empties the temporary bag on every way out, an exception included, so these copies cannot
    // turn up in a later grant.
    struct Clear {
        BagObject* bag;
        ~Clear() { bag->Clear(); }
    } clear{temp};
    for (int i = 0; i < model.amount; ++i) {
        // The first copy is the item made above; each further one needs its own CreateItem call,
        // as adding the same pointer again would share one object.
        if (i > 0) item = asset->CreateItem(model.rank, model.level);
        if (item) temp->AddItem(item, 1, false);
    }
    bool added = false;
    // One slot that finds a place is enough for true, and |= still tries the remaining slots after
    // a success.
    for (const auto& slot : temp->SlotList())
        added |= bag->AddItem(slot->Item, slot->Amount, false);
    return added;
}

}  // namespace

const BattlePassReference& BattlePassManager::Settings() {
    const BattlePassManager* m = Instance();
    return m && m->Configuration ? m->Configuration->Value() : kNoSettings;
}

SeasonData* BattlePassManager::Season() {
    BattlePassManager* m = Instance();
    if (!m) return nullptr;
    const BattlePassSeason& current = Settings().Current();
    if (!current.Exists()) return nullptr;
    // The subscript makes an empty entry for a season met for the first time, so even a query such
    // as CurrentTier can add to the map.
    return &m->save->Seasons[current.Number];
}

bool BattlePassManager::Premium() {
    const SeasonData* s = Season();
    return s && s->Premium;
}

int BattlePassManager::CurrentTier() {
    const SeasonData* s = Season();
    return s ? s->Tier : 0;
}

int BattlePassManager::CurrentExp() {
    const SeasonData* s = Season();
    return s ? s->Exp : 0;
}

int BattlePassManager::NextExp() {
    const auto& costs = Settings().TierExpCost;
    if (costs.empty()) return 0;
    // Tier n pays costs[n], and the clamp repeats the last cost past the end: with costs 10, 20,
    // 30, tier 1 gives 20 and tier 5 gives 30.
    return costs[static_cast<size_t>(
        std::clamp(CurrentTier(), 0, static_cast<int>(costs.size()) - 1))];
}

int BattlePassManager::MaxTier() {
    const BattlePassSeason& current = Settings().Current();
    if (!current.Exists()) return 0;
    const int n = current.TierCount();
    const SeasonData* s = Season();
    if (!s) return 0;
    if (s->Premium) return n;
    // The day on the UTC clock, not the one that picks the season.
    const std::chrono::year_month_day today{
        std::chrono::floor<std::chrono::days>(DateTimeManager::UtcNow())};
    const int day = static_cast<int>(static_cast<unsigned>(today.day()));
    // With 2 tiers a day and 1 skip, the limit on the 5th is 1 + 2 * 5 = 11, or n if that is
    // lower.
    return std::min(s->TierSkips + Settings().TiersPerDay * day, n);
}

bool BattlePassManager::ReachedMaxTier() {
    const BattlePassSeason& current = Settings().Current();
    // Measured against the whole track, not MaxTier, so a player held back only by the day's limit
    // does not count as finished.
    return current.Exists() && CurrentTier() >= current.TierCount();
}

bool BattlePassManager::RewardAvailable() {
    const SeasonData* s = Season();
    return s && s->RewardAvailable();
}

bool BattlePassManager::FreeRewardClaimed(int tier) {
    const SeasonData* s = Season();
    return s && s->FreeClaimed(tier);
}

bool BattlePassManager::PremiumRewardClaimed(int tier) {
    const SeasonData* s = Season();
    return s && s->PremiumClaimed(tier);
}

bool BattlePassManager::ClaimFreeReward(int tier) { return Claim(tier, false); }
bool BattlePassManager::ClaimPremiumReward(int tier) { return Claim(tier, true); }

bool BattlePassManager::Claim(int tier, bool premium) {
    SeasonData* s = Season();
    // Tier counts reached tiers while the index starts at 0, so Tier 3 allows 0, 1 and 2.
    if (!s || tier < 0 || tier >= s->Tier || (premium && !s->Premium)) return false;
    auto& claimed = premium ? s->PremiumRewardsClaimed : s->FreeRewardsClaimed;
    if (Holds(claimed, tier)) return false;
    const RewardConfig* reward = TrackReward(Settings().Current(), tier, premium);
    // A failed grant leaves the claimed list as it was, so the same tier can be tried again.
    if (!reward || !GiveReward(*reward)) return false;
    claimed.push_back(tier);
    Instance()->Save();
    return true;
}

bool BattlePassManager::GiveReward(const RewardConfig& model) {
    // Exceptions become false here, so one failing reward does not stop GrantPastSeasons from
    // going on to the next.
    try {
        bool granted = false;
        if (model.type == RewardType::Currency) {
            // In the wallet at once, as the claim is recorded: the animated grant lands later,
            // and a quit in between would keep the claim without the reward.
            IdleManager::AddAny(model.currencyType, model.amount);
            granted = true;
        } else if (model.type == RewardType::Item) {
            granted = GiveItem(model);
        }
        if (!granted)
            engine::Log::Warning("BattlePass: a reward of type {} was not granted",
                                 static_cast<int>(model.type));
        return granted;
    } catch (const std::exception& e) {
        engine::Log::Error("BattlePass: a reward was not granted ({})", e.what());
        if (BagObject* temp = InventoryManager::TempBag()) temp->Clear();
        return false;
    }
}

void BattlePassManager::UpdateTier() {
    SeasonData* s = Season();
    if (!s || Settings().TierExpCost.empty()) return;
    // Read once: the limit depends on the pass, the skips and the date, none of which the loop
    // changes.
    const int max = MaxTier();
    bool stepped = false;
    // The price is read again after each step: at tier 0 with 35 experience and costs 10, 20, 30,
    // the loop pays 10 and 20 and stops at tier 2 with 5 left. If the limit ends it first, the
    // unspent experience stays for a later call.
    for (int cost = NextExp(); s->Exp >= cost && s->Tier < max; cost = NextExp()) {
        s->Exp -= cost;
        ++s->Tier;
        stepped = true;
    }
    if (!stepped) return;
    // Saved and announced once, however many tiers were bought, and not at all when none was.
    Instance()->Save();
    TierUpdated.Raise();
}

void BattlePassManager::SkipTier() {
    SeasonData* s = Season();
    // Past the last tier there is nothing to skip to.
    if (!s || ReachedMaxTier()) return;
    // TierSkips raises the daily limit along with the tier, so a skip does not use up one of the
    // day's tiers. Experience is not spent.
    ++s->Tier;
    ++s->TierSkips;
    Instance()->Save();
    TierUpdated.Raise();
}

void BattlePassManager::UnlockPremium() {
    BattlePassManager* m = Instance();
    if (!m) {
        engine::Log::Error("BattlePass: no manager; the premium pass was not unlocked");
        return;
    }
    if (SeasonData* s = Season()) {
        s->Premium = true;
        m->Save();
        // The pass lifts MaxTier to the full track, so experience held back by the daily limit can
        // buy its tiers now.
        UpdateTier();
        return;
    }
    // Bought after its season ended: the newest season played gets it, and its rewards come
    // with the other past seasons'.
    auto& seasons = m->save->Seasons;
    const auto newest = std::ranges::max_element(
        seasons, [](const auto& a, const auto& b) { return a.first < b.first; });
    if (newest == seasons.end()) {
        engine::Log::Error("BattlePass: no season played; the premium pass was not unlocked");
        return;
    }
    newest->second.Premium = true;
    m->Save();
    UnclaimedRewards();
}

bool BattlePassManager::HasPastRewards() {
    const BattlePassManager* m = Instance();
    if (!m) return false;
    const BattlePassSeason& current = Settings().Current();
    return std::ranges::any_of(m->save->Seasons, [&](const auto& entry) {
        // The current season is left out; with none running, every entry counts as past.
        return !(current.Exists() && entry.first == current.Number) &&
               entry.second.RewardAvailable();
    });
}

void BattlePassManager::UnclaimedRewards() {
    if (!HasPastRewards()) return;
    GUIManager::QuestionPopupStyling styling;
    styling.TitleGradient = ConfirmationHelper::GradientType::Ability;
    // The callback ignores the answer's value, so the rewards are granted whenever it is called.
    GUIManager::ShowQuestion({.titleKey = "BattlePass",
                              .questionKey = "BattlePassUnclaimed",
                              .yesKey = "Claim",
                              .answer = [](bool) { GrantPastSeasons(); }},
                             &styling);
}

void BattlePassManager::GrantPastSeasons() {
    BattlePassManager* m = Instance();
    if (!m) return;
    const BattlePassSeason& current = Settings().Current();
    Season();  // made before the loop: granting must not add entries under it
    for (auto& [number, entry] : m->save->Seasons) {
        if (current.Exists() && number == current.Number) continue;
        const BattlePassSeason& season = Settings().Season(number);
        // Covers indices 0 to Tier - 1, the range RewardAvailable counts, so a season with all of
        // them recorded is not offered again.
        for (int i = 0; i < entry.Tier; ++i) {
            for (const bool premium : {false, true}) {
                if (premium && !entry.Premium) continue;
                auto& claimed = premium ? entry.PremiumRewardsClaimed : entry.FreeRewardsClaimed;
                if (Holds(claimed, i)) continue;
                const RewardConfig* reward = TrackReward(season, i, premium);
                if (!reward || reward->type == RewardType::None) {
                    // Gone from the configuration: recorded, so it is not asked for again.
                    engine::Log::Warning("BattlePass: season {} has no {} reward {}; skipped",
                                         number, premium ? "premium" : "free", i);
                } else if (!GiveReward(*reward)) {
                    continue;  // kept for the next offer
                }
                claimed.push_back(i);
            }
        }
    }
    m->Save();
}

void BattlePassManager::Save() const { DataManager::Enqueue(StaticKey, platform::Object(save)); }

void BattlePassManager::Load() {
    const platform::Object record = DataManager::LoadSave(*this);
    // Share gives null for a record of another type. That is logged and, like a missing record,
    // leads to a new empty save, so save is never null after a load.
    std::shared_ptr<BattlePassSave> loaded = record.Share<BattlePassSave>();
    if (record && !loaded)
        engine::Log::Error("<color=red>BattlePass: {} does not hold a BattlePassSave</color>",
                           StaticKey);
    save = loaded ? loaded : std::make_shared<BattlePassSave>();
}

void BattlePassManager::OnEnemyKilled(const EventSender& /*sender*/) {
    SeasonData* s = Season();
    if (!s) return;
    ++s->Exp;
    // Saved here because UpdateTier saves only when a tier was bought.
    Save();
    UpdateTier();
}

void BattlePassManager::Bind(std::string_view json) {
    BattlePassManagerNames n;
    platform::json::Read(json, n);
    // Without a name Configuration becomes null and Settings falls back to kNoSettings.
    Configuration = n.Configuration.empty()
                        ? nullptr
                        : &engine::Resources::Load<BattlePassConfiguration>(n.Configuration);
}

void BattlePassManager::OnEnable() {
    ScriptableSingletonManager::OnEnable();
    // Once only, however often the asset is enabled.
    DataManager::OnLoad.Remove(this, &BattlePassManager::Load);
    DataManager::OnLoad.Add(this, &BattlePassManager::Load);
    EventManager::ENEMY_KILLED_ANY.Remove(this, &BattlePassManager::OnEnemyKilled);
    EventManager::ENEMY_KILLED_ANY.Add(this, &BattlePassManager::OnEnemyKilled);
}

// Both events hold this object's address, so the handlers are taken off when it is disabled.
void BattlePassManager::OnDisable() {
    DataManager::OnLoad.Remove(this, &BattlePassManager::Load);
    EventManager::ENEMY_KILLED_ANY.Remove(this, &BattlePassManager::OnEnemyKilled);
}

bool SeasonData::RewardAvailable() const {
    // Comparing counts is enough because claims add an index once and only below Tier: with Tier 3
    // and two free claims, 2 < 3 means one is waiting.
    return static_cast<int32_t>(FreeRewardsClaimed.size()) < Tier ||
           (Premium && static_cast<int32_t>(PremiumRewardsClaimed.size()) < Tier);
}
bool SeasonData::FreeClaimed(int32_t index) const { return Holds(FreeRewardsClaimed, index); }
bool SeasonData::PremiumClaimed(int32_t index) const { return Holds(PremiumRewardsClaimed, index); }

}  // namespace dusk::battle_pass
