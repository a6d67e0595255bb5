#pragma once
// The game's local notifications: a daily reminder that quests and the shop were reset (due at
// 04:00 UTC of the next UTC day, repeating every 24 hours), the full income storage, and the
// unlocked endless chest. Each start cancels what an earlier run scheduled. While the game runs
// the manager hands due notifications to the platform, which shows them on the desktop or, when
// no notification service answers, in the game's banner.
#include <string>
#include <string_view>

#include "core/time/DateTimeManager.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "liveops/NotificationFormat.h"
#include "platform/notify/LocalNotifications.h"

namespace dusk::engine {
class SceneObject;
}
namespace dusk::engine::ui {
class Label;
}

namespace dusk {

struct EventSender;

class NotificationsManager : public engine::Behaviour {
  public:
    static constexpr const char* InfoChannelId = "duskbinder.notifications.info";
    static constexpr const char* InfoChannelName = "Info Notifications Channel";
    static constexpr const char* InfoChannelDescription = "Reminder Notifications";
    static constexpr const char* GameChannelId = "duskbinder.notifications.game";
    static constexpr const char* GameChannelName = "Game Notifications Channel";
    static constexpr const char* GameChannelDescription = "Reminder Notifications";
    static constexpr int ResetNotificationId = 0;
    static constexpr int IncomeNotificationId = 1;
    static constexpr int EndlessNotificationId = 2;
    static constexpr double kBannerSeconds = 4;

    static NotificationsManager* Instance() { return _instance.get(); }

    // The in-window banner: shown with a notification's texts when the desktop has no service.
    engine::Ref<engine::SceneObject> banner;
    engine::Ref<engine::ui::Label> bannerTitle;
    engine::Ref<engine::ui::Label> bannerBody;

    // Set up and the reset reminder scheduled; false without an instance.
    static bool IsReady();
    // 04:00 UTC of the next UTC day, on the service's local clock.
    static platform::LocalTicks ResetTime();
    static void ScheduleResetNotification(platform::LocalTicks resetTime);
    static void ScheduleIncomeNotification(Ticks duration);
    static void ScheduleEndlessNotification(Ticks duration);
    // Ignored without an instance, like the other scheduling calls.
    static void ScheduleCalendarNotification(const NotificationFormat& format,
                                             platform::LocalTicks time);
    // A duration of zero or less only cancels the pending one of that identifier.
    static void ScheduleDurationNotification(const NotificationFormat& format, Ticks duration);
    static void DebugScheduleNotification(std::string_view type, int seconds);
    static void DebugScheduledNotificationsList();
    // INCOME_COLLECTED's handler: the storage is full the cap's whole hours from now.
    static void OnIncomeCollected(const EventSender& sender);

    // Shows the banner with these texts for a few seconds; false without a banner.
    bool ShowBanner(const std::string& title, const std::string& body);

    void OnCreate() override;
    void OnStart() override;
    void OnTick() override;
    void OnDestroy() override;

  private:
    engine::Routine<> StartUp();
    static inline engine::Ref<NotificationsManager> _instance;
    bool _initialized = false;
    double bannerLeft_ = 0;
};

}  // namespace dusk
