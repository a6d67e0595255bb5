/*
 * Binds the general quest list to the achievements, which are looked up anew at each Service()
 * call.
 */
#pragma once
// The achievements' list.
#include "liveops/QuestListView.h"
#include "liveops/QuestManager.h"

namespace dusk::quest {

class AchievementsListView : public QuestListView {
  public:
    AchievementsListView() { type = QuestsType::Achievement; }
    IQuestList& Service() override { return QuestManager::Achievements(); }
};

}  // namespace dusk::quest
