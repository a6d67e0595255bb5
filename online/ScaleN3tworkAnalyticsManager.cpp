#include "online/ScaleN3tworkAnalyticsManager.h"

#include "core/config/ServiceKeys.h"
#include "platform/app/AppInfo.h"

namespace dusk::idle_analytics {

ScaleN3tworkAnalyticsManager::ScaleN3tworkAnalyticsManager()
    : apiKey(ServiceKeys::Get().acquisitionApiKey),
      applicationId(platform::AppInfo::Identifier()) {}

}  // namespace dusk::idle_analytics
