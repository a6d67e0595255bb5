/*
 * Keeps endless mode's saved state behind static calls that all go through one instance.
 * GiveReward draws a chest into the list and also holds it as the latest reward, both pointing to
 * the same object; StartReward begins its countdown, BoostReward shortens it and RemoveReward
 * drops it from the list. Setting the latest reward does not save by itself, so the methods here
 * that use it save afterwards. Loading replaces the whole state, so a reference taken from Rewards
 * must not be kept across a load.
 */
#include "campaign/EndlessManager.h"

#include <algorithm>
#include <stdexcept>

#include "core/events/EventManager.h"
#include "core/notify/INotificationScheduler.h"
#include "core/save/DataManager.h"
#include "core/startup/SceneTransitioner.h"
#include "engine/Random.h"
#include "engine/Reset.h"
#include "engine/Resources.h"
#include "platform/Json.h"
#include "platform/Object.h"

namespace dusk {

bool& EndlessManager::RestoreView() {
    static engine::ProcessValue<bool> restore;
    return *restore;
}

EndlessManager& EndlessManager::Get() {
    EndlessManager* m = Instance();
    if (!m) throw std::logic_error("EndlessManager: no endless asset");
    return *m;
}

const EndlessModeReference& EndlessManager::Settings() {
    // Static because Settings returns a reference to it; it serves when no configuration is bound.
    static const EndlessModeReference defaults;
    EndlessManager& m = Get();
    return m.Configuration ? m.Configuration->Value() : defaults;
}

std::vector<std::shared_ptr<EndlessReward>>& EndlessManager::Rewards() {
    return Get()._save->Rewards;
}

std::shared_ptr<EndlessReward> EndlessManager::LatestReward() { return Get()._save->LatestReward; }

void EndlessManager::LatestReward(std::shared_ptr<EndlessReward> reward) {
    Get()._save->LatestReward = std::move(reward);
}

int32_t EndlessManager::MaxWave() { return Get()._save->MaxWave; }

void EndlessManager::MaxWave(int32_t wave) {
    Get()._save->MaxWave = wave;
    Save();
}

void EndlessManager::Save() { DataManager::Enqueue(StaticKey, platform::Object(Get()._save)); }

void EndlessManager::Enter() {
    RestoreView() = true;
    if (EndlessBattleContextAsset* context = Get().Context.get()) context->ReloadMinions();
    SceneTransitioner::LoadScene(kEndlessBattleScene, false);
    EventManager::ON_ENDLESS_ENTERED();
}

std::optional<RewardConfig> EndlessManager::GiveReward(int32_t wave) {
    // Checked before the draw, so a full list also leaves the latest reward as it was and saves
    // nothing.
    if (Rewards().size() >= static_cast<size_t>(MaxRewards)) return std::nullopt;
    const RewardsStruct& table = Settings().Rewards;
    // Integer division raises the chance in steps of five waves: with a ceiling of 50, wave 23
    // gives tier 4, and wave 80 is held at tier 10.
    const int32_t tier = std::min(wave, table.DropChanceCeiling) / 5;
    std::vector<std::shared_ptr<EndlessReward>> candidates;
    for (const RewardDetails& d : table.List) {
        auto c = std::make_shared<EndlessReward>();
        c->Reward = d.Reward;
        c->CostBase = d.Cost;
        c->UnlockDuration = d.UnlockTimeInMinutes;
        c->DropChance = d.DropChanceBase + d.DropChanceGrowth * tier;
        candidates.push_back(std::move(c));
    }
    double sum = 0;
    int zero = 0;
    for (const auto& c : candidates) {
        sum += c->DropChance;
        if (c->DropChance <= 0) ++zero;
    }
    // Rewards without a chance of their own share what is left up to 1.
    if (zero > 0) {
        // With chances 0.5, 0.2, 0 and 0, the remaining 0.3 is split into 0.15 each. When the
        // others already reach 1, the share is 0 and these rewards stay without a chance.
        const double rest = std::max(1 - sum, 0.0) / zero;
        sum = 0;
        for (const auto& c : candidates) {
            if (c->DropChance <= 0) c->DropChance = rest;
            sum += c->DropChance;
        }
    }
    // The range ends at the actual sum, so chances work as weights and need not total 1: at a sum
    // of 2, a chance of 0.5 wins a quarter of the draws.
    const float r = engine::Random::Range(0.0f, static_cast<float>(sum));
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a->DropChance > b->DropChance; });
    double running = 0;
    // The first running total to reach r wins. With chances 0.5, 0.3 and 0.2 and r at 0.6, the
    // totals run 0.5, then 0.8, so the second candidate is taken.
    for (const auto& c : candidates) {
        running += c->DropChance;
        if (running < r) continue;
        LatestReward(c);
        Rewards().push_back(c);
        Save();
        return c->Reward;
    }
    // An empty reward table ends here, with nothing stored or saved.
    return std::nullopt;
}

bool EndlessManager::StartReward(EndlessReward& reward) {
    return StartReward(reward, DateTimeManager::UtcNow());
}

bool EndlessManager::StartReward(EndlessReward& reward, DateTime now) {
    // The given reward is checked too if it is in the list, so starting it again while it runs
    // returns false. Rewards that have finished unlocking do not block a new start.
    for (const auto& r : Rewards())
        if (r->Started() && !r->Unlocked(now)) return false;
    reward.UnlockStartTime = {DateTimeManager::ToTicks(now), platform::DateTime::Kind::Utc};
    Save();
    if (INotificationScheduler* notifications = INotificationScheduler::Registered())
        notifications->ScheduleEndlessNotification(reward.UnlockTimeLeft(now));
    return true;
}

void EndlessManager::BoostReward(EndlessReward& reward) {
    BoostReward(reward, DateTimeManager::UtcNow());
}

void EndlessManager::BoostReward(EndlessReward& reward, DateTime now) {
    const RewardsStruct& table = Settings().Rewards;
    // During the cooldown nothing is changed, saved or scheduled.
    if (reward.BoostTimeLeft(now, table.AdCooldownInMinutes) > Ticks::zero()) return;
    reward.RemoveTime(table.AdTimeInMinutes, now);
    Save();
    // The time left has just been shortened, so the notification is scheduled again with the new
    // value.
    if (INotificationScheduler* notifications = INotificationScheduler::Registered())
        notifications->ScheduleEndlessNotification(reward.UnlockTimeLeft(now));
}

void EndlessManager::RemoveReward(const EndlessReward& reward) {
    // Compares addresses, so another chest with equal contents stays. The erase may release the
    // last pointer to the reward, so the caller must not use its reference afterwards.
    std::erase_if(Rewards(), [&](const auto& r) { return r.get() == &reward; });
    Save();
}

void EndlessManager::ClearLatestReward() {
    LatestReward(nullptr);
    Save();
}

void EndlessManager::Load() {
    const platform::Object record = DataManager::LoadSave(*this);
    std::shared_ptr<EndlessSave> stored = record.Share<EndlessSave>();
    // Sharing as EndlessSave gives null both for no record and for one of another type; testing
    // the record itself tells them apart. Only the first case goes on to a fresh save.
    if (record && !stored) {
        DataManager::SetAside(StaticKey, "its record is not an EndlessSave");
        return;
    }
    _save = stored ? stored : std::make_shared<EndlessSave>();
}

void EndlessManager::Bind(std::string_view json) {
    EndlessManagerNames n;
    platform::json::Read(json, n);
    // An empty name clears the reference: Settings then falls back to its defaults, and without a
    // context Enter skips reloading the minions.
    Configuration = n.Configuration.empty()
                        ? nullptr
                        : &engine::Resources::Load<EndlessModeConfiguration>(n.Configuration);
    Context = n.Context.empty() ? nullptr
                                : &engine::Resources::Load<EndlessBattleContextAsset>(n.Context);
}

void EndlessManager::OnEnable() {
    ScriptableSingletonManager::OnEnable();
    DataManager::OnLoad.Remove(this, &EndlessManager::Load);  // once only
    DataManager::OnLoad.Add(this, &EndlessManager::Load);
}

void EndlessManager::OnDisable() { DataManager::OnLoad.Remove(this, &EndlessManager::Load); }

}  // namespace dusk
