#include "core/startup/UpdateController.h"

#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "platform/Json.h"
#include "platform/app/AppInfo.h"
#include "platform/app/Links.h"
#include "platform/remote/RemoteConfig.h"

namespace dusk {

namespace {
// The part of "App Values" read here; a missing member reads as 0.
struct AppVersions {
    double android = 0;
};
DUSK_RECORD(AppVersions, "UpdateController+AppVersions", (), (android))
struct AppValues {
    AppVersions version;
};
DUSK_RECORD(AppValues, "UpdateController+AppValues", (), (version))
}  // namespace

bool UpdateController::ShouldUpdate() {
    try {
        auto config = platform::RemoteConfigService::Instance().appConfig();
        AppValues values;
        platform::json::Read(config ? config->GetJson(REMOTE_CONFIG_KEY, "{}") : "{}", values);
        const std::string& version = platform::AppInfo::Version();
        const auto installed = platform::AppInfo::ParseVersion(version);
        if (!installed) throw std::runtime_error("the version \"" + version + "\" is no number");
        // A version past any build's (or one the format cannot hold, read as "inf required")
        // would stop every player.
        const double wanted = values.version.android;
        if (!std::isfinite(wanted) || wanted > kMaxVersion ||
            std::fabs(wanted) > std::numeric_limits<float>::max()) {
            engine::Log::Error(
                "<color=red>UpdateController: {}: the required version {} is outside the version "
                "range (up to {}); no update is forced</color>",
                REMOTE_CONFIG_KEY, wanted, kMaxVersion);
            return false;
        }
        // Both as 32-bit floats, so equal version texts compare equal.
        const float required = static_cast<float>(wanted);
        if (!(required > static_cast<float>(*installed))) return false;
        engine::Log::Info(
            "<color=green>UpdateController: version {} required, {} installed</color>", required,
            version);
        // A popup shows by activating its object.
        if (engine::SceneObject* popup = UpdatePopup.get()) popup->SetActive(true);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("<color=red>UpdateController: {}</color>", e.what());
        return false;
    }
}

void UpdateController::PressedUpdate() { platform::Links::OpenStorePage(); }

}  // namespace dusk
