#include "platform/notify/LocalNotifications.h"

#include <ctime>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Reset.h"
#include "platform/DataFolder.h"

namespace dusk::platform {

namespace {
// Ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

std::unique_ptr<LocalNotifications>& Slot() {
    static engine::ProcessValue<std::unique_ptr<LocalNotifications>> slot;
    return *slot;
}

nlohmann::json ToJson(const EmbeddedNotifications::Entry& e) {
    nlohmann::json j{{"id", e.identifier},
                     {"channel", e.channel},
                     {"title", e.notification.title},
                     {"text", e.notification.text},
                     {"smallIcon", e.notification.smallIcon},
                     {"largeIcon", e.notification.largeIcon},
                     {"fireTime", e.notification.fireTime},
                     {"status", static_cast<int>(e.status)}};
    if (e.notification.repeatInterval) j["repeat"] = *e.notification.repeatInterval;
    return j;
}

EmbeddedNotifications::Entry FromJson(const nlohmann::json& j) {
    EmbeddedNotifications::Entry e;
    e.identifier = j.at("id").get<int>();
    e.channel = j.at("channel").get<std::string>();
    e.notification.title = j.at("title").get<std::string>();
    e.notification.text = j.at("text").get<std::string>();
    e.notification.smallIcon = j.value("smallIcon", "");
    e.notification.largeIcon = j.value("largeIcon", "");
    e.notification.fireTime = j.at("fireTime").get<int64_t>();
    if (j.contains("repeat")) e.notification.repeatInterval = j.at("repeat").get<int64_t>();
    const int status = j.value("status", static_cast<int>(NotificationStatus::Scheduled));
    e.status = status == static_cast<int>(NotificationStatus::Delivered)
                   ? NotificationStatus::Delivered
                   : NotificationStatus::Scheduled;
    return e;
}
}  // namespace

LocalTicks LocalNotifications::LocalNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const int64_t ticks =
        std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(
            now.time_since_epoch())
            .count();
    return kUnixEpochTicks + ticks + static_cast<int64_t>(local.tm_gmtoff) * 10'000'000;
}

LocalNotifications& LocalNotifications::Instance() {
    auto& slot = Slot();
    if (!slot) slot = EmbeddedNotifications::Default();
    return *slot;
}

void LocalNotifications::Install(std::unique_ptr<LocalNotifications> service) {
    Slot() = std::move(service);
}

EmbeddedNotifications::EmbeddedNotifications(std::filesystem::path file,
                                             NotificationPresenter desktop,
                                             NotificationPresenter banner)
    : file_(std::move(file)), desktop_(std::move(desktop)), banner_(std::move(banner)) {
    Load();
}

std::unique_ptr<EmbeddedNotifications> EmbeddedNotifications::Default() {
    return std::make_unique<EmbeddedNotifications>(DataFolder::PathOf("notifications.json"),
                                                   &ShowDesktopNotification, nullptr);
}

void EmbeddedNotifications::Load() {
    entries_.clear();
    if (!std::filesystem::exists(file_)) return;
    try {
        const std::vector<uint8_t> bytes = ReadFileBytes(file_, 1u << 20);
        const nlohmann::json j = nlohmann::json::parse(bytes.begin(), bytes.end());
        for (const nlohmann::json& e : j.at("entries")) entries_.push_back(FromJson(e));
    } catch (const std::exception& e) {
        // Kept aside, not overwritten: the next write starts a fresh file.
        entries_.clear();
        const auto aside = MoveAside(file_);
        engine::Log::Warning("Notifications: {} cannot be read ({}); kept as {}", file_.string(),
                             e.what(), aside.string());
    }
}

void EmbeddedNotifications::Store() const {
    nlohmann::json list = nlohmann::json::array();
    for (const Entry& e : entries_) list.push_back(ToJson(e));
    try {
        WriteFileAtomically(file_, nlohmann::json{{"entries", list}}.dump(2));
    } catch (const std::exception& e) {
        engine::Log::Error("Notifications: {} could not be written: {}", file_.string(), e.what());
    }
}

void EmbeddedNotifications::CancelAll() {
    entries_.clear();
    Store();
}

void EmbeddedNotifications::RegisterChannel(const NotificationChannel& channel) {
    std::erase_if(channels_, [&](const NotificationChannel& c) { return c.id == channel.id; });
    channels_.push_back(channel);
}

NotificationStatus EmbeddedNotifications::Status(int identifier) {
    for (const Entry& e : entries_)
        if (e.identifier == identifier) return e.status;
    return NotificationStatus::Unknown;
}

void EmbeddedNotifications::Cancel(int identifier) {
    std::erase_if(entries_, [&](const Entry& e) { return e.identifier == identifier; });
    Store();
}

void EmbeddedNotifications::Send(const LocalNotification& notification, int identifier,
                                 const std::string& channel) {
    std::erase_if(entries_, [&](const Entry& e) { return e.identifier == identifier; });
    entries_.push_back({identifier, channel, notification, NotificationStatus::Scheduled});
    Store();
}

void EmbeddedNotifications::Deliver(LocalTicks now) {
    bool changed = false;
    for (Entry& e : entries_) {
        if (e.status != NotificationStatus::Scheduled || e.notification.fireTime > now) continue;
        const bool shown = desktop_ && desktop_(e.notification.title, e.notification.text);
        if (!shown && banner_) banner_(e.notification.title, e.notification.text);
        changed = true;
        const auto& every = e.notification.repeatInterval;
        if (every && *every > 0) {
            // Once, however many intervals passed: the next is the first one after now.
            const int64_t missed = (now - e.notification.fireTime) / *every + 1;
            e.notification.fireTime += missed * *every;
        } else {
            e.status = NotificationStatus::Delivered;
        }
    }
    if (changed) Store();
}

}  // namespace dusk::platform
