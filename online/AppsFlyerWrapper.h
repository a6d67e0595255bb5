#pragma once
// Starts the attribution service. The scene gives it a developer key, an app id and two flags;
// a remote "AppsFlyer" value that reads replaces all four with its "android" settings. The
// service is on exactly when a developer key is left; the key is never logged.
#include <string>

#include "engine/Behaviour.h"
#include "platform/Record.h"

namespace dusk::idle_analytics {

class AppsFlyerWrapper : public engine::Behaviour {
  public:
    struct RemoteSettings {
        std::string devKey;
        std::string appID;
        bool getConversionData = false;
        bool debug = false;
    };
    struct AppsFlyerConfig {
        RemoteSettings ios;
        RemoteSettings android;
    };

    // What the scene gives the start-up.
    std::string devKey;
    std::string appID;
    bool getConversionData = false;
    bool isDebug = false;

    // The attribution service is switched on (decided when the wrapper is created).
    static bool enabled();

    void OnCreate() override;
    void OnStart() override;
};

DUSK_RECORD(AppsFlyerWrapper::RemoteSettings, "AppsFlyerWrapper+RemoteSettings", (),
            (devKey, appID, getConversionData, debug))
DUSK_RECORD(AppsFlyerWrapper::AppsFlyerConfig, "AppsFlyerWrapper+AppsFlyerConfig", (),
            (ios, android))

}  // namespace dusk::idle_analytics
