#pragma once
// The quests and achievements: a manager asset holding the daily and the weekly list and the
// achievements, rebuilt whenever the save store reports a load.
#include <string_view>

#include "core/save/ScriptableSingletonManager.h"
#include "liveops/AchievementService.h"
#include "liveops/DailyQuestService.h"
#include "liveops/IQuest.h"
#include "liveops/WeeklyQuestService.h"
#include "platform/Record.h"

namespace dusk::quest {

// The asset names the manager's JSON gives.
struct QuestManagerNames {
    std::string daily;
    std::string weekly;
    std::string achievements;
    std::string cardsBag;
    std::string necromancerBag;
    std::string minionBaseValues;
};
DUSK_RECORD(QuestManagerNames, "QuestManagerNames", (),
            (daily, weekly, achievements, cardsBag, necromancerBag, minionBaseValues))

class QuestManager : public ScriptableSingletonManager<QuestManager>, public ICanCollectCounter {
  public:
    DailyQuestService daily;
    WeeklyQuestService weekly;
    AchievementService achievements;

    // The asset's services; std::logic_error when there is no asset.
    static QuestManager& Get();
    static DailyQuestService& Daily() { return Get().daily; }
    static WeeklyQuestService& Weekly() { return Get().weekly; }
    static AchievementService& Achievements() { return Get().achievements; }

    int CanCollectCount() override;
    // Daily, weekly, achievements, in this order.
    void Load();
    void Save();
    // A control's way to start the daily list again; nothing in the game calls it.
    void ResetDaily() { daily.Reset(); }

    void Bind(std::string_view json) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dusk::quest
