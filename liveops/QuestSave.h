#pragma once
// QuestSave, QuestProgress: one quest list's stored period. Progress is kept per event type, so
// two quests of one type share a record.
#include <cstdint>
#include <vector>

#include "core/time/DateTimeManager.h"
#include "core/types/QuestEventType.h"
#include "platform/Record.h"

namespace dusk::quest {

struct QuestProgress {
    int32_t eventsReceived = 0;
    bool collected = false;
    QuestEventType type = QuestEventType::OnBuildingDestroyed;
    bool operator==(const QuestProgress&) const = default;
};
DUSK_RECORD(QuestProgress, "_Quillmoss.Quest.QuestProgress", (), (eventsReceived, collected, type))

struct QuestSave {
    std::vector<QuestProgress> progress;
    // The complete-all bonus of the current period was collected.
    bool collected = false;
    // The period's start as a stored date-time (ticks in bits 0-61, the kind above them).
    int64_t lastResetLong = 0;

    // The first record of `type`; a missing one reads as false or 0, and writes to it are lost.
    bool Collected(QuestEventType type) const;
    void SetCollected(QuestEventType type, bool value);
    int32_t EventsReceived(QuestEventType type) const;
    void SetEventsReceived(QuestEventType type, int32_t value);
    bool Has(QuestEventType type) const;
    DateTime LastReset() const;
    void SetLastReset(DateTime value);

    bool operator==(const QuestSave&) const = default;
};
DUSK_RECORD(QuestSave, "_Quillmoss.Quest.QuestSave", (), (progress, collected, lastResetLong))

}  // namespace dusk::quest
