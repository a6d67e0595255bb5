/*
 * Treats the daily list, the weekly list and the achievements as one unit for loading, saving and
 * counting. Bind turns the asset names in the manager's JSON into the references those services
 * use. OnEnable subscribes Load to the data manager's load event, so the lists are loaded again
 * each time it is raised.
 */
#include "liveops/QuestManager.h"

#include <stdexcept>

#include "core/save/DataManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "inventory/BagObject.h"
#include "inventory/MinionBaseValuesReference.h"
// Keeps the earlier quest records readable in every program with the quests.
#include "liveops/LegacyQuests.h"
#include "platform/Json.h"

namespace dusk::quest {

// Callers get a reference and need no null check; a missing manager ends in an exception that
// names the asset.
QuestManager& QuestManager::Get() {
    QuestManager* m = Instance();
    if (!m) throw std::logic_error("QuestManager: assets/Managers/QuestManager.json is missing");
    return *m;
}

int QuestManager::CanCollectCount() {
    return daily.CanCollectCount() + weekly.CanCollectCount() + achievements.CanCollectCount();
}

void QuestManager::Load() {
    // A list that cannot be built must not keep the others from loading.
    const auto guarded = [](const char* what, auto&& load) {
        // A std::exception is logged with the list's name and goes no further, so if the daily
        // list throws one, the weekly list and the achievements are still loaded.
        try {
            load();
        } catch (const std::exception& e) {
            engine::Log::Error("<color=red>QuestManager: the {} could not be loaded: {}</color>",
                               what, e.what());
        }
    };
    guarded("daily quests", [this] { daily.Load(); });
    guarded("weekly quests", [this] { weekly.Load(); });
    guarded("achievements", [this] { achievements.Load(); });
}

void QuestManager::Save() {
    daily.Save();
    weekly.Save();
    achievements.Save();
}

void QuestManager::Bind(std::string_view json) {
    QuestManagerNames n;
    platform::json::Read(json, n);
    using engine::Resources;
    // An empty name leaves the reference as it was, so the JSON may omit an asset. The same holds
    // for each name below.
    if (!n.daily.empty())
        daily.remoteConfigReference = &Resources::Load<QuestConfigsReference>(n.daily);
    if (!n.weekly.empty())
        weekly.remoteConfigReference = &Resources::Load<QuestConfigsReference>(n.weekly);
    if (!n.achievements.empty())
        achievements.remoteConfigReference =
            &Resources::Load<AchievementConfigsReference>(n.achievements);
    if (!n.cardsBag.empty()) achievements.cardsBag = &Resources::Load<BagObject>(n.cardsBag);
    if (!n.necromancerBag.empty())
        achievements.necromancerBag = &Resources::Load<BagObject>(n.necromancerBag);
    if (!n.minionBaseValues.empty())
        achievements.minionBaseValues =
            &Resources::Load<MinionBaseValuesReference>(n.minionBaseValues);
}

void QuestManager::OnEnable() {
    ScriptableSingletonManager::OnEnable();
    DataManager::OnLoad.Remove(this, &QuestManager::Load);  // once only
    DataManager::OnLoad.Add(this, &QuestManager::Load);
}

// Matches the subscription in OnEnable, so a disabled manager is no longer called when the save
// data loads.
void QuestManager::OnDisable() { DataManager::OnLoad.Remove(this, &QuestManager::Load); }

}  // namespace dusk::quest
