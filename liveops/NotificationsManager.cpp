#include "liveops/NotificationsManager.h"

#include <algorithm>
#include <chrono>

#include "engine/Log.h"
#include "engine/Reset.h"

namespace dusk {

namespace {
constexpr int kIncomeNotification = 1;

std::vector<NotificationsManager::Scheduled>& List() {
    static std::vector<NotificationsManager::Scheduled> list;
    static const bool reset = engine::OnProcessReset([] { list.clear(); });
    (void)reset;
    return list;
}
}  // namespace

bool NotificationsManager::IsReady() { return true; }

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
