#pragma once
// Local notifications: reminders the game schedules for itself, by identifier, on channels.
// The embedded default keeps every entry and its status in "notifications.json" of the data
// folder (written atomically after each change). It runs only while the game runs: Deliver,
// called every frame, hands each due entry to the desktop's notification service when one
// answers, else to the banner the game shows in its window. A repeating entry fires once
// however many of its intervals passed, then waits for the next one after now. Fire times are
// the device's local time.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dusk::platform {

// The device's local wall-clock time, in 100 ns ticks since 0001-01-01 00:00.
using LocalTicks = int64_t;

enum class NotificationStatus : int32_t {
    Unavailable = 0,
    Unknown = 1,
    Scheduled = 2,
    Delivered = 3
};
enum class NotificationImportance : int32_t { Default = 3, High = 4 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    LocalTicks fireTime = 0;
    // Ticks between repeats; none for a single notice.
    std::optional<int64_t> repeatInterval;
};

// Shows one notification now; false when it could not (no service answers).
using NotificationPresenter =
    std::function<bool(const std::string& title, const std::string& text)>;

class LocalNotifications {
  public:
    virtual ~LocalNotifications() = default;
    virtual void CancelAll() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual NotificationStatus Status(int identifier) = 0;
    virtual void Cancel(int identifier) = 0;
    // Replaces any entry of `identifier`.
    virtual void Send(const LocalNotification& notification, int identifier,
                      const std::string& channel) = 0;
    // Hands the entries due at `now` to their presenters. Called once a frame by the game.
    virtual void Deliver(LocalTicks now) = 0;

    // The device's local time now.
    static LocalTicks LocalNow();
    // The clock the service fires by: the device's local time unless a service keeps its own.
    virtual LocalTicks Now() const { return LocalNow(); }
    // The service: the embedded default unless another was installed.
    static LocalNotifications& Instance();
    // Replaces the service (null: back to the default) until the next process reset.
    static void Install(std::unique_ptr<LocalNotifications> service);
};

class EmbeddedNotifications : public LocalNotifications {
  public:
    struct Entry {
        int identifier = 0;
        std::string channel;
        LocalNotification notification;
        NotificationStatus status = NotificationStatus::Scheduled;
    };

    // Keeps its entries in `file`; the desktop presenter is tried first, then the banner.
    EmbeddedNotifications(std::filesystem::path file, NotificationPresenter desktop,
                          NotificationPresenter banner);
    // The data folder's file, the desktop service (libnotify) and no banner yet.
    static std::unique_ptr<EmbeddedNotifications> Default();

    void SetBanner(NotificationPresenter banner) { banner_ = std::move(banner); }
    void CancelAll() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    NotificationStatus Status(int identifier) override;
    void Cancel(int identifier) override;
    void Send(const LocalNotification& notification, int identifier,
              const std::string& channel) override;
    void Deliver(LocalTicks now) override;

    const std::vector<Entry>& Entries() const { return entries_; }
    const std::vector<NotificationChannel>& Channels() const { return channels_; }

  private:
    void Load();
    void Store() const;

    std::filesystem::path file_;
    NotificationPresenter desktop_, banner_;
    std::vector<Entry> entries_;
    std::vector<NotificationChannel> channels_;
};

// The desktop's notification service (libnotify over the session bus); false when none answers.
bool ShowDesktopNotification(const std::string& title, const std::string& text);

}  // namespace dusk::platform
