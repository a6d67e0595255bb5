#pragma once
// Stand-in for the local notifications until they are built: the income notice's schedule is
// kept (the latest one per identifier) and logged; nothing reaches the device yet.
#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "core/time/DateTimeManager.h"

namespace dusk {

class NotificationsManager {
  public:
    NotificationsManager() = delete;

    struct Scheduled {
        int identifier = 0;
        std::string title;
        std::string body;
        Ticks fireAfter{};
    };

    // The manager has finished its set-up (at once in the stand-in, which then listens to
    // the collections of the income).
    static bool IsReady();
    // The "storage is full" notice, `after` from now; replaces an earlier one.
    static void ScheduleIncomeNotification(Ticks after);
    // The "endless chest unlocked" notice, `after` from now; replaces an earlier one.
    static void ScheduleEndlessNotification(Ticks after);
    // A collection empties the storage: it is full again the cap's whole hours from now.
    static void OnIncomeCollected(const EventSender& sender);
    // What is scheduled now.
    static const std::vector<Scheduled>& ScheduledNotifications();
};

}  // namespace dusk
