#pragma once
// One achievement group: a configured list of tiers over one standing (per minion type for the
// minion kinds). The standing is measured from the game, again after each of the group's events
// and at least once every 30 frames, each group on its own phase of that cycle.
#include <functional>
#include <string>

#include "core/events/EventManager.h"
#include "core/types/GeneratorType.h"
#include "liveops/AchievementsConfig.h"
#include "liveops/IQuest.h"

namespace dusk::quest {

class AchievementService;

class AchievementGroup : public IQuest {
  public:
    static constexpr int kRefreshFrames = 30;

    // Subscribes to the events of the group's type; Dispose (or destruction) removes them.
    AchievementGroup(AchievementGroupConfig config, GeneratorType minionType,
                     AchievementService& service);
    ~AchievementGroup() override;
    AchievementGroup(const AchievementGroup&) = delete;
    AchievementGroup& operator=(const AchievementGroup&) = delete;

    AchievementType Type() const { return config.type; }
    GeneratorType MinionType() const { return minionType; }
    const std::string& GroupKey() const { return _key; }
    int CollectedIndex() const;
    void SetCollectedIndex(int index);
    // The last tier index; -1 for a group without tiers (which the service leaves out).
    int MaxIndex() const;
    // The tier at CollectedIndex clamped to 0 ... MaxIndex.
    const AchievementConfig& CurrentConfig() const;

    int EventsReceived() override;
    bool Collected() override { return CollectedIndex() > MaxIndex(); }
    float Progress() override;
    std::string ProgressString() override;
    std::string Title() override;
    int EventsRequired() override;
    bool CanCollect() override;
    bool Completed() override { return EventsReceived() >= EventsRequired(); }
    RewardConfig Reward() override { return CurrentConfig().reward; }
    std::function<void()>& Updated() override { return updated_; }
    int CanCollectCount() override;
    void Collect(QuestsType type) override;
    void Load() override { OnUpdated(); }
    void Save() override;
    void Reset() override;
    void Dispose() override;

    // Marks every cached value stale, tells the service, raises Updated.
    void OnUpdated();

    AchievementGroupConfig config;
    GeneratorType minionType;

  private:
    void OnEvent(const EventSender&) { OnUpdated(); }
    void OnStage(const EventSender&, int) { OnUpdated(); }
    void OnResearch(const EventSender&, ResearchModifier&) { OnUpdated(); }
    void Listen(bool on);
    bool Due(bool flag) const;
    const AchievementConfig& TierAt(int index) const;

    AchievementService* _service;
    std::string _key;
    std::function<void()> updated_;
    bool _updateEventsRequired = true;
    int _eventsRequired = 0;
    int _canCollectCount = 0;
    bool _updateCanCollectCount = true;
    int _offset = 0;
    int _eventsReceived = 0;
    bool _updateEventsReceived = true;
    bool subscribed_ = false;
};

}  // namespace dusk::quest
