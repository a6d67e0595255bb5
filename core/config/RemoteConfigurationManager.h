#pragma once
// Chooses the remote-configuration environment this build reads, fetches it, and tells the
// game when fresh values are in place. Two passes: the redirect environment first, whose key
// "Redirect" maps application versions to environments; then the chosen environment. Only the
// second pass sets IsReady and raises OnFetchCompleted, on which remote-backed assets reload.
#include <optional>
#include <string>
#include <vector>

#include "core/save/ScriptableSingletonManager.h"
#include "engine/Event.h"
#include "platform/Record.h"
#include "platform/remote/RemoteConfig.h"

namespace dusk {

class RemoteConfigurationManager : public ScriptableSingletonManager<RemoteConfigurationManager> {
  public:
    // One entry of the version map.
    struct RemoteEnvironment {
        std::string comment;  // free text, printed in the log
        std::string id;
        double version = 0;
    };
    // The value of the redirect environment's key "Redirect".
    struct RedirectSettings {
        std::string fallbackEnvironment;  // when no entry matches the application version
        std::optional<std::vector<RemoteEnvironment>> environments;
    };

    static constexpr const char* kRedirectKey = "Redirect";

    std::string redirectEnvironmentId = "5f3c2a9e-7b41-4d8e-9c06-2e1f8a7d4b30";
    std::string fallbackEnvironmentId = "b8d41e27-0c9a-4f53-a6e2-91c7d3f05a68";
    // The remote-backed assets' names; nothing reads it.
    std::vector<std::string> remoteReferences;

    // Raised after every second pass, with this manager and the service's response.
    static inline engine::StaticEvent<RemoteConfigurationManager&, const platform::ConfigResponse&>
        OnFetchCompleted;

    // A fetch in the chosen environment has completed (this run); never reset.
    static bool IsReady();

    // Starts both passes: the redirect environment, then the one it names.
    static void FetchRemote();

    // The service's fetch-completed handler.
    void ApplyRemoteSettings(const platform::ConfigResponse& response);
    // The environment the redirect values choose for `version` (none: unreadable version);
    // logs the choice as the first pass does.
    std::string ChooseEnvironment(const platform::RuntimeConfig& redirect,
                                  const std::string& version) const;

    void Bind(std::string_view json) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // Redirect passes asked for by FetchRemote and not yet taken: each FetchRemote gets exactly
    // one, so redirect data that names the redirect environment itself cannot loop.
    int redirectPassesDue_ = 0;
};

DUSK_VALUE_RECORD(RemoteConfigurationManager::RemoteEnvironment,
                  "RemoteConfigurationManager+RemoteEnvironment", (comment, id, version))
DUSK_RECORD(RemoteConfigurationManager::RedirectSettings,
            "RemoteConfigurationManager+RedirectSettings", (), (fallbackEnvironment, environments))
DUSK_RECORD(RemoteConfigurationManager, "RemoteConfigurationManager", (),
            (redirectEnvironmentId, fallbackEnvironmentId, remoteReferences))

}  // namespace dusk
