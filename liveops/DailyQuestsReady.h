#pragma once
// The badge of the daily list.
#include "liveops/QuestManager.h"
#include "liveops/QuestReadyCounter.h"

namespace dusk::quest {

class DailyQuestsReady : public QuestReadyCounter {
  public:
    ICanCollectCounter* Service() override {
        return QuestManager::Instance() ? &QuestManager::Daily() : nullptr;
    }
};

}  // namespace dusk::quest
