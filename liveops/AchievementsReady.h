#pragma once
// The badge of the achievements.
#include "liveops/QuestManager.h"
#include "liveops/QuestReadyCounter.h"

namespace dusk::quest {

class AchievementsReady : public QuestReadyCounter {
  public:
    ICanCollectCounter* Service() override {
        return QuestManager::Instance() ? &QuestManager::Achievements() : nullptr;
    }
};

}  // namespace dusk::quest
