/*
 * Connects the shared quest header to the manager's weekly list; Weekly returning true selects the
 * weekly title text.
 */
#pragma once
// The weekly list's head.
#include "liveops/QuestHeader.h"
#include "liveops/QuestManager.h"

namespace dusk::quest {

class QuestHeaderWeekly : public QuestHeader {
  public:
    QuestService& Service() override { return QuestManager::Weekly(); }
    std::string Header() const override { return "Weekly"; }
    bool Weekly() const override { return true; }
};

}  // namespace dusk::quest
