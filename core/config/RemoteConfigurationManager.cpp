/*
 * Fetches the remote configuration in two passes. FetchRemote asks for the redirect environment;
 * when that response arrives, ApplyRemoteSettings has ChooseEnvironment pick an environment for
 * the installed version and fetches again. The response to the second fetch sets the ready flag
 * and raises OnFetchCompleted. OnEnable has to subscribe the manager to FetchCompleted first, or
 * it hears no response.
 */
#include "core/config/RemoteConfigurationManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Reset.h"
#include "platform/FormatError.h"
#include "platform/Json.h"
#include "platform/app/AppInfo.h"

namespace dusk {

namespace {
bool& Ready() {
    static engine::ProcessValue<bool> ready;
    return *ready;
}
}  // namespace

bool RemoteConfigurationManager::IsReady() { return Ready(); }

void RemoteConfigurationManager::FetchRemote() {
    RemoteConfigurationManager* m = Instance();
    if (!m) {
        engine::Log::Error("[Remote Config] no RemoteConfigurationManager asset; nothing fetched");
        return;
    }
    auto& service = platform::RemoteConfigService::Instance();
    // Counted before the fetch, so a response delivered during FetchConfigs is already recognised
    // as a redirect pass.
    ++m->redirectPassesDue_;
    service.SetEnvironmentID(m->redirectEnvironmentId);
    service.FetchConfigs();
}

// Versions match only when equal: with entries 1.4 and 1.6, an installed 1.5 gets the redirect
// data's fallback, not the nearest entry. Any standard exception on the way leads to the hardcoded
// fallback.
std::string RemoteConfigurationManager::ChooseEnvironment(const platform::RuntimeConfig& redirect,
                                                          const std::string& version) const {
    std::string env = fallbackEnvironmentId;
    try {
        std::optional<double> installed = platform::AppInfo::ParseVersion(version);
        if (!installed)
            throw platform::FormatError("the application version \"" + version +
                                        "\" is not a number");
        RedirectSettings settings;
        if (!platform::json::Read(redirect.GetJson(kRedirectKey, "{}"), settings)) return env;
        // Taken before the list is checked, yet a missing list throws and the handler discards
        // this value again.
        env = settings.fallbackEnvironment;
        if (!settings.environments) throw platform::FormatError("no \"environments\" list");
        std::vector<RemoteEnvironment> byVersion = *settings.environments;
        // Being stable, the sort leaves entries of equal version in listed order, so the first one
        // listed wins.
        std::stable_sort(byVersion.begin(), byVersion.end(),
                         [](const auto& a, const auto& b) { return a.version < b.version; });
        auto match = std::find_if(byVersion.begin(), byVersion.end(),
                                  [&](const auto& e) { return e.version == *installed; });
        if (match != byVersion.end()) {
            env = match->id;
            if (env.empty()) throw platform::FormatError("the matching entry has no id");
            engine::Log::Info("[Remote Config] using {} {}: {}", match->version, match->comment,
                              env);
        } else {
            if (env.empty()) throw platform::FormatError("no \"fallbackEnvironment\"");
            engine::Log::Info("[Remote Config] using remote fallback: " + env);
        }
    } catch (const std::exception& e) {
        // By now env may hold the redirect's fallback or an empty id, so it is set back.
        env = fallbackEnvironmentId;
        engine::Log::Warning("[Remote Config] unusable redirect data: {}", e.what());
        engine::Log::Error("[Remote Config] using hardcoded fallback: " + env);
    }
    return env;
}

void RemoteConfigurationManager::ApplyRemoteSettings(const platform::ConfigResponse& response) {
    auto& service = platform::RemoteConfigService::Instance();
    std::shared_ptr<const platform::RuntimeConfig> config = service.appConfig();
    // The id alone is not enough: if the chosen environment is the redirect one, its second
    // response would start another fetch without end. With the count back at 0, that response is
    // taken as the final values.
    if (config->environmentId() == redirectEnvironmentId && redirectPassesDue_ > 0) {
        --redirectPassesDue_;
        std::string env = ChooseEnvironment(*config, platform::AppInfo::Version());
        if (env == redirectEnvironmentId)
            engine::Log::Warning(
                "[Remote Config] {} is the redirect environment itself; its "
                "values are taken as the chosen ones",
                env);
        service.SetEnvironmentID(env);
        service.FetchConfigs();
        // Leaves before the event is raised, so listeners do not hear of the redirect pass.
        return;
    }
    // The origin changes only the log line; cached and default values also count as ready.
    switch (response.requestOrigin) {
        case platform::ConfigOrigin::Remote:
            engine::Log::Info("New settings loaded this session; updating values accordingly.");
            break;
        case platform::ConfigOrigin::Cached:
            engine::Log::Info(
                "No settings loaded this session; using cached values from a previous session.");
            break;
        case platform::ConfigOrigin::Default:
            engine::Log::Info("No settings loaded this session; using default values.");
            break;
    }
    // Set before the event, so a handler that asks IsReady() gets true.
    Ready() = true;
    OnFetchCompleted.Raise(*this, response);
}

void RemoteConfigurationManager::Bind(std::string_view json) { platform::json::Read(json, *this); }

void RemoteConfigurationManager::OnEnable() {
    ScriptableSingletonManager::OnEnable();
    auto& completed = platform::RemoteConfigService::FetchCompleted;
    completed.Remove(this, &RemoteConfigurationManager::ApplyRemoteSettings);  // once only
    completed.Add(this, &RemoteConfigurationManager::ApplyRemoteSettings);
}

// Undoes the subscription made in OnEnable, so later fetches no longer call this manager.
void RemoteConfigurationManager::OnDisable() {
    platform::RemoteConfigService::FetchCompleted.Remove(
        this, &RemoteConfigurationManager::ApplyRemoteSettings);
}

}  // namespace dusk
