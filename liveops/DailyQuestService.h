#pragma once
// The daily list: a period starts every day at 04:00 UTC.
#include "core/save/SaveProviders.h"
#include "liveops/QuestService.h"

namespace dusk::quest {

class DailyQuestService : public QuestService {
  public:
    static constexpr const char* StaticKey = "dailyQuestsNew.save";

    // The calendar date of `utc` at 04:00 (later the same day before 04:00).
    static DateTime ResetTimeAt(DateTime utc);

    DateTime NextResetTime() const override;
    DateTime ResetTime() const override { return ResetTimeAt(DateTimeManager::UtcNow()); }
    bool ShouldReset() const override;
    std::string SAVE_FILE() const override { return StaticKey; }
};
DUSK_SAVE_PROVIDER(DailyQuestService, QuestSave)

}  // namespace dusk::quest
