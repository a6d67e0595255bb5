#pragma once
// One daily or weekly quest: counts its event type into its list's record until the required
// number, then waits to be collected. The count is kept by the list, per event type.
#include <functional>
#include <string>

#include "core/events/EventManager.h"
#include "liveops/IQuest.h"
#include "liveops/QuestsConfig.h"

namespace dusk::quest {

class QuestService;

class Quest : public IQuest {
  public:
    // Subscribes to the config's event type; Dispose (or destruction) removes it.
    Quest(QuestConfig config, QuestService& service);
    ~Quest() override;
    Quest(const Quest&) = delete;
    Quest& operator=(const Quest&) = delete;

    QuestConfig config;

    // The stored count, clamped to 0 ... EventsRequired.
    int EventsReceived() override;
    void SetEventsReceived(int value);
    bool Collected() override;
    float Progress() override;
    std::string ProgressString() override;
    std::string Title() override;
    int EventsRequired() override { return config.eventsRequired; }
    bool CanCollect() override { return !Collected() && Completed(); }
    bool Completed() override { return EventsReceived() >= EventsRequired(); }
    RewardConfig Reward() override { return config.reward; }
    std::function<void()>& Updated() override { return updated_; }
    int CanCollectCount() override { return CanCollect() ? 1 : 0; }
    void Collect(QuestsType type) override;
    void Load() override { Raise(); }
    void Save() override;
    void Reset() override;
    void Dispose() override;

    // The subscribed handler: one more event.
    void OnEvent(const EventSender& sender);

  private:
    void Raise();

    QuestService* _service;
    std::function<void()> updated_;
    bool subscribed_ = false;
};

}  // namespace dusk::quest
