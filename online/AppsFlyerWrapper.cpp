#include "online/AppsFlyerWrapper.h"

#include "engine/Log.h"
#include "engine/Reset.h"
#include "platform/Json.h"
#include "platform/analytics/AttributionService.h"
#include "platform/remote/RemoteConfig.h"

namespace dusk::idle_analytics {

namespace {
engine::ProcessValue<bool>& Enabled() {
    static engine::ProcessValue<bool> enabled;
    return enabled;
}
}  // namespace

bool AppsFlyerWrapper::enabled() { return *Enabled(); }

void AppsFlyerWrapper::OnCreate() {
    try {
        AppsFlyerConfig read;
        const auto remote = platform::RemoteConfigService::Instance().appConfig();
        platform::json::Read(remote ? remote->GetJson("AppsFlyer", "{}") : "{}", read);
        devKey = read.android.devKey;
        appID = read.android.appID;
        getConversionData = read.android.getConversionData;
        isDebug = read.android.debug;
    } catch (const std::exception&) {
        // The text may carry the key: it is not quoted.
        engine::Log::Warning("AppsFlyer: the remote settings do not read; the scene's stay");
    }
    *Enabled() = !devKey.empty();
}

void AppsFlyerWrapper::OnStart() {
    if (!enabled()) return;
    platform::AttributionService& service = platform::AttributionService::Instance();
    service.SetIsDebug(isDebug);
    // Conversion data has no receiver on the desktop: the flag is kept, nothing asks for it.
    service.Init(devKey, appID);
    service.Start();
}

}  // namespace dusk::idle_analytics
