/*
 * Finds progress records by event type through one shared helper, and converts the period's start
 * between its stored 64-bit form and the game's DateTime. The setters change only the record in
 * memory; QuestService::Save hands it to storage.
 */
#include "liveops/QuestSave.h"

#include <algorithm>

#include "platform/FormatError.h"
#include "platform/Values.h"

namespace dusk::quest {

namespace {
// Null when no record has the type. The pointer goes into the vector, so it must not be kept once
// progress may grow. P is deduced as const or not, which gives the getters a read-only record and
// the setters a writable one.
template <class P>
auto* Find(P& progress, QuestEventType type) {
    auto it = std::find_if(progress.begin(), progress.end(),
                           [type](const QuestProgress& p) { return p.type == type; });
    return it == progress.end() ? nullptr : &*it;
}
}  // namespace

bool QuestSave::Collected(QuestEventType type) const {
    const QuestProgress* p = Find(progress, type);
    return p && p->collected;
}
void QuestSave::SetCollected(QuestEventType type, bool value) {
    if (QuestProgress* p = Find(progress, type)) p->collected = value;
}
int32_t QuestSave::EventsReceived(QuestEventType type) const {
    const QuestProgress* p = Find(progress, type);
    return p ? p->eventsReceived : 0;
}
void QuestSave::SetEventsReceived(QuestEventType type, int32_t value) {
    if (QuestProgress* p = Find(progress, type)) p->eventsReceived = value;
}
bool QuestSave::Has(QuestEventType type) const { return Find(progress, type) != nullptr; }

DateTime QuestSave::LastReset() const {
    try {
        return DateTimeManager::FromTicks(platform::DateTime::FromBinary(lastResetLong).ticks);
    } catch (const platform::FormatError&) {
        // An unreadable date counts as never reset: the list starts a fresh period.
        return DateTimeManager::FromTicks(0);
    }
}
void QuestSave::SetLastReset(DateTime value) {
    lastResetLong =
        platform::DateTime{DateTimeManager::ToTicks(value), platform::DateTime::Kind::Utc}
            .ToBinary();
}

}  // namespace dusk::quest
