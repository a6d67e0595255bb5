#pragma once
// The badge of the weekly list.
#include "liveops/QuestManager.h"
#include "liveops/QuestReadyCounter.h"

namespace dusk::quest {

class WeeklyQuestsReady : public QuestReadyCounter {
  public:
    ICanCollectCounter* Service() override {
        return QuestManager::Instance() ? &QuestManager::Weekly() : nullptr;
    }
};

}  // namespace dusk::quest
