#pragma once
// The badge of everything ready: daily, weekly and achievements together.
#include "liveops/QuestManager.h"
#include "liveops/QuestReadyCounter.h"

namespace dusk::quest {

class TotalQuestsReady : public QuestReadyCounter {
  public:
    ICanCollectCounter* Service() override { return QuestManager::Instance(); }
};

}  // namespace dusk::quest
