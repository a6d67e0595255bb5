#pragma once
// QuestsConfig, QuestConfig: one quest list's configuration value (the quests in order and the
// Blood of the complete-all bonus).
#include <cstdint>
#include <string>
#include <vector>

#include "core/rewards/RewardConfig.h"
#include "core/types/QuestEventType.h"
#include "platform/Record.h"

namespace dusk::quest {

struct QuestConfig {
    QuestEventType eventType = QuestEventType::OnBuildingDestroyed;
    // Carried, never shown: the shown title comes from the event type.
    std::string title;
    int32_t eventsRequired = 0;
    RewardConfig reward;
};
DUSK_RECORD(QuestConfig, "_Quillmoss.Quest.QuestConfig", (),
            (eventType, title, eventsRequired, reward))

struct QuestsConfig {
    // A value without the list (a missing remote key) reads as an empty list.
    std::vector<QuestConfig> quests;
    int32_t completeAllRewardAmount = 0;
};
DUSK_RECORD(QuestsConfig, "_Quillmoss.Quest.QuestsConfig", (), (quests, completeAllRewardAmount))

// Goals from 1 event, rewards the game can give; empty when usable.
std::string ValidationError(const QuestsConfig& c);

}  // namespace dusk::quest
