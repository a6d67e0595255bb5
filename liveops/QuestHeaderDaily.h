/*
 * Connects the shared quest header to the manager's daily list and keeps the base's daily title
 * text.
 */
#pragma once
// The daily list's head.
#include "liveops/QuestHeader.h"
#include "liveops/QuestManager.h"

namespace dusk::quest {

class QuestHeaderDaily : public QuestHeader {
  public:
    QuestService& Service() override { return QuestManager::Daily(); }
    std::string Header() const override { return "Daily"; }
};

}  // namespace dusk::quest
