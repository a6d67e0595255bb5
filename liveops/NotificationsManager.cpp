#include "liveops/NotificationsManager.h"

#include <algorithm>
#include <chrono>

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

void NotificationsManager::ScheduleIncomeNotification(Ticks after) {
    auto& list = List();
    std::erase_if(list, [](const Scheduled& s) { return s.identifier == kIncomeNotification; });
    list.push_back({kIncomeNotification, "Viri rewards are ready!",
                    "Your offline income storage is full.\nTap to collect your rewards!", after});
    engine::Log::Info("NotificationsManager: income notification in {} s",
                      std::chrono::duration_cast<std::chrono::seconds>(after).count());
}

const std::vector<NotificationsManager::Scheduled>& NotificationsManager::ScheduledNotifications() {
    return List();
}

}  // namespace dusk
