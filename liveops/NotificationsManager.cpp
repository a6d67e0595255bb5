/*
 * Builds the reminders for the quest reset, the full income storage and the endless chest, and
 * passes due ones to the platform. StartUp prepares the notification service and schedules the
 * reset reminder before it sets _initialized; until then IsReady is false and OnTick delivers
 * nothing. The income and chest reminders arrive through the Scheduler object, and
 * INCOME_COLLECTED also restarts the income one. Calendar and duration scheduling both cancel the
 * pending notification of the same identifier before sending, and both do nothing without an
 * instance.
 */
#include "liveops/NotificationsManager.h"

#include <chrono>

#include "core/events/EventManager.h"
#include "core/notify/INotificationScheduler.h"
#include "economy/IncomeSystem.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"

namespace dusk {

namespace {
const NotificationFormat kReset{NotificationsManager::ResetNotificationId,
                                "Quests and shop are reset!",
                                "Your quests and shop items have been refreshed!"};
const NotificationFormat kIncome{
    NotificationsManager::IncomeNotificationId, "Viri rewards are ready!",
    "Your offline income storage is full.\nTap to collect your rewards!"};
const NotificationFormat kEndless{
    NotificationsManager::EndlessNotificationId, "Endless reward is ready!",
    "Your chest has finished unlocking.\nTap to collect your rewards!"};
// One day in ticks of 100 nanoseconds: 86,400 seconds times 10,000,000 is 864,000,000,000.
constexpr int64_t kDayTicks = 864'000'000'000;

platform::LocalNotification Build(const NotificationFormat& f, platform::LocalTicks at) {
    platform::LocalNotification n;
    n.title = f.Title;
    n.text = f.Body;
    n.smallIcon = "icon_small";
    n.largeIcon = "icon_large";
    n.fireTime = at;
    return n;
}

platform::LocalNotifications& Service() { return platform::LocalNotifications::Instance(); }

// The income storage and the endless chest schedule through this. It registers when the program
// starts and forwards to the manager's statics, which do nothing without an instance.
class Scheduler final : public INotificationScheduler {
  public:
    Scheduler() { Register(this); }
    bool IsReady() override { return NotificationsManager::IsReady(); }
    void ScheduleIncomeNotification(Ticks duration) override {
        NotificationsManager::ScheduleIncomeNotification(duration);
    }
    void ScheduleEndlessNotification(Ticks duration) override {
        NotificationsManager::ScheduleEndlessNotification(duration);
    }
};

// Nothing else in this file names this object: constructing it is what performs the registration,
// so it must stay even though it looks unused.
Scheduler scheduler;
}  // namespace

bool NotificationsManager::IsReady() {
    NotificationsManager* m = Instance();
    return m && m->_initialized;
}

platform::LocalTicks NotificationsManager::ResetTime() {
    using namespace std::chrono;
    const DateTime utc = DateTimeManager::UtcNow();
    // floor drops the time of day, then one day and four hours are added. Monday 15:30 UTC becomes
    // Monday 00:00, then Tuesday 04:00. Monday 02:00 UTC also gives Tuesday 04:00, not the 04:00
    // two hours later.
    const DateTime next = floor<days>(utc) + days(1) + hours(4);
    // The same moment on the device's clock: local now plus the time until it.
    return Service().Now() + (next - utc).count();
}

void NotificationsManager::ScheduleResetNotification(platform::LocalTicks resetTime) {
    ScheduleCalendarNotification(kReset, resetTime);
}
void NotificationsManager::ScheduleIncomeNotification(Ticks duration) {
    ScheduleDurationNotification(kIncome, duration);
}
void NotificationsManager::ScheduleEndlessNotification(Ticks duration) {
    ScheduleDurationNotification(kEndless, duration);
}

void NotificationsManager::ScheduleCalendarNotification(const NotificationFormat& format,
                                                        platform::LocalTicks time) {
    if (!Instance()) return;
    platform::LocalNotification n = Build(format, time);
    // Repeating by the day keeps the reset reminder coming on days when the game is not started
    // and StartUp cannot schedule a new one.
    n.repeatInterval = kDayTicks;
    if (Service().Status(format.Identifier) == platform::NotificationStatus::Scheduled)
        Service().Cancel(format.Identifier);
    Service().Send(n, format.Identifier, InfoChannelId);
}

void NotificationsManager::ScheduleDurationNotification(const NotificationFormat& format,
                                                        Ticks duration) {
    if (!Instance()) return;
    // The fire time is relative to the service's local clock, so a duration of eight hours
    // requested at 10:00 is due at 18:00.
    const platform::LocalNotification n = Build(format, Service().Now() + duration.count());
    if (Service().Status(format.Identifier) == platform::NotificationStatus::Scheduled)
        Service().Cancel(format.Identifier);
    // This check follows the cancel on purpose: a zero or negative duration must still remove the
    // pending notification. Returning before the cancel would leave an outdated reminder to fire.
    if (duration <= Ticks::zero()) return;
    Service().Send(n, format.Identifier, GameChannelId);
}

// Both known types go through the normal scheduling calls, so a test replaces the real pending
// reminder of that kind. The reset test also takes the calendar path and therefore repeats daily
// until the reminder is scheduled again.
void NotificationsManager::DebugScheduleNotification(std::string_view type, int seconds) {
    const Ticks after = std::chrono::seconds(seconds);
    if (type == "reset") {
        ScheduleResetNotification(Service().Now() + after.count());
        engine::Log::Info("Reset notification scheduled to fire in {} seconds", seconds);
    } else if (type == "income") {
        ScheduleIncomeNotification(after);
        engine::Log::Info("Income notification scheduled to fire in {} seconds", seconds);
    } else {
        engine::Log::Info("Wrong notification type. Try: reset, income");
    }
}

void NotificationsManager::DebugScheduledNotificationsList() {
    engine::Log::Info("Operating system not supported\n");
}

void NotificationsManager::OnIncomeCollected(const EventSender& /*sender*/) {
    // Collecting restarts the wait for a full storage. The cast drops any fraction, so a cap of
    // 2.5 hours would schedule the reminder after 2. A cap below one hour becomes zero, which only
    // cancels the pending reminder.
    ScheduleIncomeNotification(std::chrono::hours(static_cast<int>(IncomeSystem::HourCap())));
}

bool NotificationsManager::ShowBanner(const std::string& title, const std::string& body) {
    if (!banner) return false;
    if (bannerTitle) bannerTitle->text = title;
    if (bannerBody) bannerBody->text = body;
    banner->SetActive(true);
    // The countdown starts over with each call, so a second notification arriving while the banner
    // is up replaces the texts and gets its full four seconds.
    bannerLeft_ = kBannerSeconds;
    return true;
}

void NotificationsManager::OnCreate() {
    _instance = this;
    EventManager::INCOME_COLLECTED.Add(&NotificationsManager::OnIncomeCollected);
    // Only the embedded service takes a banner callback; for another implementation the cast gives
    // null and this step is skipped. The callback tests its reference before use and reports false
    // when the manager is gone.
    if (auto* embedded = dynamic_cast<platform::EmbeddedNotifications*>(&Service()))
        embedded->SetBanner([self = engine::Ref<NotificationsManager>(this)](
                                const std::string& title, const std::string& body) {
            return self && self->ShowBanner(title, body);
        });
}

void NotificationsManager::OnStart() { StartRoutine(StartUp()); }

// Waits frame by frame for the time service, because ResetTime reads its UTC clock. CancelAll has
// to come before the reset reminder is scheduled or it would remove it, and the channels are
// registered before a notification is sent on them here. Income or chest schedules made before
// this point are cancelled too, so callers should check IsReady first.
engine::Routine<> NotificationsManager::StartUp() {
    while (!DateTimeManager::IsReady()) co_await engine::NextFrame();
    Service().CancelAll();
    Service().RegisterChannel({InfoChannelId, InfoChannelName, InfoChannelDescription,
                               platform::NotificationImportance::Default});
    Service().RegisterChannel({GameChannelId, GameChannelName, GameChannelDescription,
                               platform::NotificationImportance::High});
    ScheduleResetNotification(ResetTime());
    _initialized = true;
}

void NotificationsManager::OnTick() {
    if (_initialized) Service().Deliver(Service().Now());
    if (bannerLeft_ > 0) {
        // Unscaled time keeps the banner's duration independent of the game's time scale, so it
        // also disappears while the game is slowed or paused that way.
        bannerLeft_ -= engine::Time::unscaledDelta();
        if (bannerLeft_ <= 0 && banner) banner->SetActive(false);
    }
}

void NotificationsManager::OnDestroy() {
    EventManager::INCOME_COLLECTED.Remove(&NotificationsManager::OnIncomeCollected);
    if (auto* embedded = dynamic_cast<platform::EmbeddedNotifications*>(&Service()))
        embedded->SetBanner(nullptr);
    // The static reference is cleared only if it still points here. If another manager was created
    // before this one is destroyed, that newer instance stays reachable.
    if (_instance.get() == this) _instance = engine::Ref<NotificationsManager>();
}

}  // namespace dusk
