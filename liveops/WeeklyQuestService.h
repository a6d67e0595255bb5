#pragma once
// The weekly list: the weekday is read four hours back and the date from now, which puts the
// start on Monday 04:00 for most of the week (see ResetTimeAt).
#include "core/save/SaveProviders.h"
#include "liveops/QuestService.h"

namespace dusk::quest {

class WeeklyQuestService : public QuestService {
  public:
    static constexpr const char* StaticKey = "weeklyQuestsNew.save";

    // Let d be the weekday (Sunday 0) of `utc` - 4 h: the date of `utc` + (1 - d) days, 04:00.
    static DateTime ResetTimeAt(DateTime utc);

    DateTime NextResetTime() const override;
    DateTime ResetTime() const override { return ResetTimeAt(DateTimeManager::UtcNow()); }
    bool ShouldReset() const override;
    std::string SAVE_FILE() const override { return StaticKey; }
};
DUSK_SAVE_PROVIDER(WeeklyQuestService, QuestSave)

}  // namespace dusk::quest
