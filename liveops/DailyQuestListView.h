/*
 * Ties the shared quest list view to the daily quests: the constructor sets the type, Service
 * supplies the matching list.
 */
#pragma once
// The daily quests' list.
#include "liveops/QuestListView.h"
#include "liveops/QuestManager.h"

namespace dusk::quest {

class DailyQuestListView : public QuestListView {
  public:
    DailyQuestListView() { type = QuestsType::Daily; }
    IQuestList& Service() override { return QuestManager::Daily(); }
};

}  // namespace dusk::quest
