#pragma once
// A local-notification service for tests: it keeps what the game sends, in order, with a clock
// of its own that the test moves, and delivers due entries to a list instead of a screen.
#include <memory>
#include <string>
#include <vector>

#include "platform/notify/LocalNotifications.h"

namespace dusk::test {

class RecordingNotifications : public platform::LocalNotifications {
  public:
    struct Sent {
        int identifier;
        std::string channel;
        platform::LocalNotification notification;
    };
    static constexpr int64_t kHour = 36'000'000'000;

    // Installs a new one as the service and returns it (the process reset removes it).
    static RecordingNotifications& Install(platform::LocalTicks now) {
        auto service = std::make_unique<RecordingNotifications>();
        service->now = now;
        RecordingNotifications& r = *service;
        platform::LocalNotifications::Install(std::move(service));
        return r;
    }

    void CancelAll() override {
        pending.clear();
        ++cancelAll;
    }
    void RegisterChannel(const platform::NotificationChannel& c) override { channels.push_back(c); }
    platform::NotificationStatus Status(int identifier) override {
        for (const Sent& s : pending)
            if (s.identifier == identifier) return platform::NotificationStatus::Scheduled;
        return platform::NotificationStatus::Unknown;
    }
    void Cancel(int identifier) override {
        std::erase_if(pending, [&](const Sent& s) { return s.identifier == identifier; });
    }
    void Send(const platform::LocalNotification& n, int identifier,
              const std::string& channel) override {
        Cancel(identifier);
        pending.push_back({identifier, channel, n});
    }
    void Deliver(platform::LocalTicks at) override {
        for (const Sent& s : pending)
            if (s.notification.fireTime <= at) delivered.push_back(s.identifier);
    }
    platform::LocalTicks Now() const override { return now; }

    // The pending entries of `identifier`.
    std::vector<Sent> Of(int identifier) const {
        std::vector<Sent> out;
        for (const Sent& s : pending)
            if (s.identifier == identifier) out.push_back(s);
        return out;
    }

    platform::LocalTicks now = 0;
    std::vector<Sent> pending;
    std::vector<platform::NotificationChannel> channels;
    std::vector<int> delivered;
    int cancelAll = 0;
};

}  // namespace dusk::test
