#pragma once
// A quest list (daily or weekly): its quests, one per configured quest in order, their shared
// record, the complete-all bonus, and the period rule of each subclass. Built again at every
// load of the save store.
#include <memory>
#include <string>
#include <vector>

#include "core/save/IDataProvider.h"
#include "core/time/DateTimeManager.h"
#include "engine/Ref.h"
#include "liveops/IQuest.h"
#include "liveops/QuestConfigsReference.h"
#include "liveops/QuestSave.h"

namespace dusk::quest {

class QuestService : public IQuestList, public IDataProvider {
  public:
    ~QuestService() override;

    std::vector<std::shared_ptr<IQuest>> quests;
    engine::Ref<QuestConfigsReference> remoteConfigReference;
    std::shared_ptr<QuestSave> save;

    const std::vector<std::shared_ptr<IQuest>>& List() override { return quests; }
    int CanCollectCount() override;
    std::string Key() const override { return SAVE_FILE(); }
    virtual DateTime NextResetTime() const = 0;
    // The start of the period that holds now.
    virtual DateTime ResetTime() const = 0;
    virtual bool ShouldReset() const = 0;
    virtual std::string SAVE_FILE() const = 0;

    // The configuration in use; an empty one when no asset is set.
    const QuestsConfig& MainConfig() const;
    DateTime LastReset() const { return save ? save->LastReset() : DateTimeManager::FromTicks(0); }
    void SetLastReset(DateTime value);
    bool Collected() const { return save && save->collected; }
    void SetCollected(bool value);
    int CompletedReward() const { return MainConfig().completeAllRewardAmount; }
    bool GetCollected(QuestEventType type) const { return save && save->Collected(type); }
    int EventsReceived(QuestEventType type) const { return save ? save->EventsReceived(type) : 0; }
    void SetCollect(QuestEventType type, bool value);
    void SetEventsReceived(QuestEventType type, int value);

    // Takes the stored record (or a new one) and builds the quests again.
    void Load();
    // Pays a ready bonus, clears every quest and starts the period that holds now.
    void Reset();
    // The complete-all bonus: paid only into a ready wallet, and only then marked collected.
    // True when it was paid.
    bool Collect();
    void CheckReset();
    void Save();

    // The bonus is ready: not collected, and every quest is.
    bool CanCollect();
    // Collected quests / quests; 0 for an empty list.
    float Progress();
    // "03d 05h 12m" with two days or more left, else "05h 12m 09s".
    std::string TimeTillReset() const;

  private:
    void DisposeQuests();
    int _canCollectCountCache = -1;
};

}  // namespace dusk::quest
