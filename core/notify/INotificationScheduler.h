#pragma once
// The game's local notifications as the code below the live operations sees them: the income
// storage and the endless chest schedule their "ready" notification through this. The live
// operations' notifications manager registers it when the program starts; without it nothing
// is scheduled and it never becomes ready, as without a manager.
#include "core/time/DateTimeManager.h"

namespace dusk {

class INotificationScheduler {
  public:
    virtual ~INotificationScheduler() = default;
    // Set up and the reset reminder scheduled; false without a manager.
    virtual bool IsReady() = 0;
    // The "storage is full" notification, `duration` from now; ignored without a manager.
    virtual void ScheduleIncomeNotification(Ticks duration) = 0;
    // The "chest unlocked" notification, `duration` from now; ignored without a manager.
    virtual void ScheduleEndlessNotification(Ticks duration) = 0;

    // The registered scheduler; null when none is.
    static INotificationScheduler* Registered();
    static void Register(INotificationScheduler* scheduler);
};

}  // namespace dusk
