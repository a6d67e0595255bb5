#include "platform/analytics/AttributionService.h"

#include "platform/DataFolder.h"
#include "platform/detail/ServiceSlot.h"

namespace dusk::platform {

AttributionService::AttributionService(std::filesystem::path folder)
    : sink_("attribution", std::move(folder)) {}

void AttributionService::Init(const std::string& devKey, const std::string& appId) {
    devKey_ = devKey;
    appId_ = appId;
}

void AttributionService::Start() { started_ = !devKey_.empty(); }

AnalyticsResult AttributionService::SendEvent(const std::string& name, const Values& values) {
    if (!started_) return AnalyticsResult::WriteFailed;
    AnalyticsService::Params params = AnalyticsService::Params::object();
    for (const auto& [key, value] : values) params[key] = value;
    return sink_.Send(name, params);
}

namespace {
detail::ServiceSlot<AttributionService>& Slot() {
    static detail::ServiceSlot<AttributionService> slot(
        [] { return std::make_shared<AttributionService>(DataFolder::PathOf("Analytics")); });
    return slot;
}
}  // namespace

AttributionService& AttributionService::Instance() { return Slot().Get(); }

void AttributionService::Install(std::unique_ptr<AttributionService> service) {
    Slot().Set(std::move(service));
}

}  // namespace dusk::platform
