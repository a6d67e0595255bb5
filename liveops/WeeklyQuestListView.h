/*
 * Ties the shared quest list view to the weekly quests: their type and their list service.
 */
#pragma once
// The weekly quests' list.
#include "liveops/QuestListView.h"
#include "liveops/QuestManager.h"

namespace dusk::quest {

class WeeklyQuestListView : public QuestListView {
  public:
    WeeklyQuestListView() { type = QuestsType::Weekly; }
    IQuestList& Service() override { return QuestManager::Weekly(); }
};

}  // namespace dusk::quest
