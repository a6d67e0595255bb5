#include "liveops/NotificationsManager.h"

#include <algorithm>
#include <chrono>
#include <string_view>

#include "economy/IncomeSystem.h"
#include "engine/Log.h"
#include "engine/Reset.h"

namespace dusk {

namespace {
constexpr int kIncomeNotification = 1;

std::vector<NotificationsManager::Scheduled>& List() {
    static engine::ProcessValue<std::vector<NotificationsManager::Scheduled>> list;
    return *list;
}
}  // namespace

bool NotificationsManager::IsReady() {
    static engine::ProcessValue<bool> listening;
    if (!*listening) {
        EventManager::INCOME_COLLECTED.Remove(&NotificationsManager::OnIncomeCollected);
        EventManager::INCOME_COLLECTED.Add(&NotificationsManager::OnIncomeCollected);
        *listening = true;
    }
    return true;
}

void NotificationsManager::OnIncomeCollected(const EventSender& /*sender*/) {
    if (!IncomeSystem::Instance()) return;  // no income, no storage to fill
    ScheduleIncomeNotification(std::chrono::hours(static_cast<int>(IncomeSystem::HourCap())));
}

namespace {
// One notice per identifier: a new one replaces the earlier.
void Schedule(NotificationsManager::Scheduled notice, std::string_view what) {
    auto& list = List();
    std::erase_if(list, [&](const auto& s) { return s.identifier == notice.identifier; });
    engine::Log::Info("NotificationsManager: {} notification in {} s", what,
                      std::chrono::duration_cast<std::chrono::seconds>(notice.fireAfter).count());
    list.push_back(std::move(notice));
}
}  // namespace

void NotificationsManager::ScheduleIncomeNotification(Ticks after) {
    Schedule({kIncomeNotification, "Viri rewards are ready!",
              "Your offline income storage is full.\nTap to collect your rewards!", after},
             "income");
}

void NotificationsManager::ScheduleEndlessNotification(Ticks after) {
    constexpr int kEndlessNotification = 2;
    Schedule({kEndlessNotification, "Endless reward is ready!",
              "Your chest has finished unlocking.\nTap to collect your rewards!", after},
             "endless");
}

const std::vector<NotificationsManager::Scheduled>& NotificationsManager::ScheduledNotifications() {
    return List();
}

}  // namespace dusk
