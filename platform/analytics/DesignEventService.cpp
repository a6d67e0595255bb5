#include "platform/analytics/DesignEventService.h"

#include <utility>

#include "platform/DataFolder.h"
#include "platform/detail/ServiceSlot.h"

namespace dusk::platform {

DesignEventService::DesignEventService(std::filesystem::path folder)
    : sink_("design", std::move(folder)) {}

void DesignEventService::Initialize(const std::string& gameKey, const std::string& secretKey) {
    gameKey_ = gameKey;
    secretKey_ = secretKey;
    initialized_ = true;
}

AnalyticsResult DesignEventService::NewDesignEvent(const std::string& eventId) {
    if (!initialized_) return AnalyticsResult::WriteFailed;
    return sink_.Send("design", AnalyticsService::Params{{"eventId", eventId}});
}

AnalyticsResult DesignEventService::NewBusinessEvent(const std::string& currency, int64_t amount,
                                                     const std::string& itemType,
                                                     const std::string& itemId,
                                                     const std::string& cartType) {
    if (!initialized_) return AnalyticsResult::WriteFailed;
    return sink_.Send("business", AnalyticsService::Params{{"currency", currency},
                                                           {"amount", amount},
                                                           {"itemType", itemType},
                                                           {"itemId", itemId},
                                                           {"cartType", cartType}});
}

namespace {
detail::ServiceSlot<DesignEventService>& Slot() {
    static detail::ServiceSlot<DesignEventService> slot(
        [] { return std::make_shared<DesignEventService>(DataFolder::PathOf("Analytics")); });
    return slot;
}
}  // namespace

DesignEventService& DesignEventService::Instance() { return Slot().Get(); }

void DesignEventService::Install(std::unique_ptr<DesignEventService> service) {
    Slot().Set(std::move(service));
}

}  // namespace dusk::platform
