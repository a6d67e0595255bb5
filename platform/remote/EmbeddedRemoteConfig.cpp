#include "platform/remote/EmbeddedRemoteConfig.h"

#include <cstdlib>
#include <exception>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "platform/DataFolder.h"
#include "platform/FormatError.h"
#include "platform/app/Operation.h"
#include "platform/remote/HttpGet.h"

namespace dusk::platform {

namespace fs = std::filesystem;

struct EmbeddedRemoteConfig::Outcome {
    std::string environmentId;
    bool ok = false;
    // The fetched values, or after a failure the values found on disk (or none).
    std::shared_ptr<const RuntimeConfig> config;
    ConfigOrigin origin = ConfigOrigin::Default;
    std::string body;
    std::map<std::string, std::string> headers;
    std::string error;       // why the fetch failed
    std::string cacheError;  // the answer could not be kept
};

namespace {
std::string ReadText(const fs::path& path) {
    std::vector<uint8_t> bytes = ReadFileBytes(path, EmbeddedRemoteConfig::kMaxBytes);
    return std::string(bytes.begin(), bytes.end());
}

std::shared_ptr<const RuntimeConfig> ReadConfig(const std::string& env, const fs::path& path) {
    return std::make_shared<const RuntimeConfig>(RuntimeConfig::Parse(env, ReadText(path)));
}

// Values on disk for a failed fetch: the kept answer, then the game's own file.
void FallBack(const EmbeddedRemoteConfig::Settings& s, const std::string& env,
              std::shared_ptr<const RuntimeConfig>& config, ConfigOrigin& origin) {
    const std::string file = env + ".json";
    if (!s.cacheFolder.empty()) {
        try {
            config = ReadConfig(env, s.cacheFolder / file);
            origin = ConfigOrigin::Cached;
            return;
        } catch (const std::exception&) {
        }
    }
    try {
        config = ReadConfig(env, s.folder / file);
        origin = ConfigOrigin::Default;
    } catch (const std::exception&) {
    }
}
// A served answer must hold every key of the game's own file for the environment: one that
// lacks some (an empty object, say) would leave the game without tables it cannot play
// without, so it is neither used nor kept.
void RequireOwnKeys(const EmbeddedRemoteConfig::Settings& s, const std::string& env,
                    const RuntimeConfig& answer) {
    std::shared_ptr<const RuntimeConfig> own;
    try {
        own = ReadConfig(env, s.folder / (env + ".json"));
    } catch (const std::exception&) {
        return;  // no file of the game's own: nothing to hold the answer to
    }
    std::vector<std::string> missing;
    for (const std::string& key : own->GetKeys())
        if (!answer.HasKey(key)) missing.push_back(key);
    if (!missing.empty())
        throw FormatError("the answer lacks " + std::to_string(missing.size()) +
                          " of the game's keys, \"" + missing.front() + "\" first");
    // Keys the game does not know are never read; many of them mean a wrong or tampered
    // answer, worth one line in the log.
    size_t unknown = 0;
    std::string first;
    for (const std::string& key : answer.GetKeys())
        if (!own->HasKey(key) && unknown++ == 0) first = key;
    if (unknown > 0)
        engine::Log::Warning(
            "remote config: the answer holds {} key(s) the game does not know, \"{}\" first; "
            "they are not read",
            unknown, first);
}
}  // namespace

EmbeddedRemoteConfig::Settings EmbeddedRemoteConfig::DefaultSettings() {
    Settings s;
    s.folder = engine::Resources::Root() / "remote";
    const char* address = std::getenv(kAddressSetting);
    if (address && *address) {
        if (IsHttpAddress(address)) {
            s.address = address;
            while (!s.address.empty() && s.address.back() == '/') s.address.pop_back();
            try {
                s.cacheFolder = DataFolder::PathOf("RemoteConfig");
            } catch (const std::exception& e) {
                engine::Log::Warning("remote config: answers will not be kept ({})", e.what());
            }
        } else {
            engine::Log::Error(
                "remote config: {} is not an http or https address; using the "
                "game's files",
                kAddressSetting);
        }
    }
    return s;
}

EmbeddedRemoteConfig::EmbeddedRemoteConfig(Settings settings)
    : settings_(std::move(settings)), config_(std::make_shared<const RuntimeConfig>()) {
    if (!settings_.address.empty()) PrepareHttp();
}

void EmbeddedRemoteConfig::SetEnvironmentID(std::string environmentId) {
    environmentId_ = std::move(environmentId);
}

ConfigRequestStatus EmbeddedRemoteConfig::requestStatus() const {
    return started_ > raised_ ? ConfigRequestStatus::Pending : lastStatus_;
}

EmbeddedRemoteConfig::Outcome EmbeddedRemoteConfig::Fetch(const Settings& s,
                                                          const std::string& env) {
    Outcome o;
    o.environmentId = env;
    try {
        // The id becomes a file name and part of an address: nothing else may pass.
        if (!IsEnvironmentId(env)) throw FormatError("unusable environment id \"" + env + "\"");
        if (s.address.empty()) {
            o.body = ReadText(s.folder / (env + ".json"));
        } else {
            HttpResult r = HttpGet(s.address + "/" + env + ".json", {s.timeoutSeconds, kMaxBytes});
            if (!r.error.empty()) throw std::runtime_error(r.error);
            o.headers = std::move(r.headers);
            if (r.status != 200)
                throw std::runtime_error("HTTP status " + std::to_string(r.status));
            o.body = std::move(r.body);
        }
        o.config = std::make_shared<const RuntimeConfig>(RuntimeConfig::Parse(env, o.body));
        if (!s.address.empty()) RequireOwnKeys(s, env, *o.config);
        o.origin = ConfigOrigin::Remote;
        o.ok = true;
    } catch (const std::exception& e) {
        o.error = e.what();
        o.config.reset();
        if (IsEnvironmentId(env)) {
            if (s.address.empty()) return o;  // the game's file was the source
            FallBack(s, env, o.config, o.origin);
        }
        return o;
    }
    if (!s.address.empty() && !s.cacheFolder.empty()) {
        try {
            WriteFileAtomically(s.cacheFolder / (env + ".json"), std::string_view(o.body));
        } catch (const std::exception& e) {
            o.cacheError = e.what();
        }
    }
    return o;
}

void EmbeddedRemoteConfig::FetchConfigs() {
    const uint64_t request = ++started_;
    Operation<Outcome> op =
        RunOnWorker([settings = settings_, env = environmentId_] { return Fetch(settings, env); });
    std::weak_ptr<EmbeddedRemoteConfig> self = weak_from_this();
    std::string env = environmentId_;
    op.Then([self, request, env](const Operation<Outcome>& done) {
        auto service = self.lock();
        if (!service) return;
        Outcome outcome;
        if (done.Failed()) {
            outcome.environmentId = env;
            outcome.error = done.Error();
        } else {
            outcome = done.Get();
        }
        service->Finished(request, std::move(outcome));
    });
}

// Completions are raised in the order the fetches started, so a slow early fetch never
// replaces the values of a later one after it.
void EmbeddedRemoteConfig::Finished(uint64_t request, Outcome outcome) {
    waiting_[request] = std::make_shared<Outcome>(std::move(outcome));
    while (!waiting_.empty() && waiting_.begin()->first == raised_ + 1) {
        std::shared_ptr<Outcome> next = waiting_.begin()->second;
        waiting_.erase(waiting_.begin());
        ++raised_;
        Raise(*next);
    }
}

void EmbeddedRemoteConfig::Raise(Outcome& o) {
    ConfigResponse response;
    response.body = std::move(o.body);
    response.headers = std::move(o.headers);
    if (o.ok) {
        fetched_[o.environmentId] = o.config;
        config_ = o.config;
        response.requestOrigin = ConfigOrigin::Remote;
        response.status = ConfigRequestStatus::Success;
        if (!o.cacheError.empty())
            engine::Log::Warning("remote config: the answer for {} was not kept ({})",
                                 o.environmentId, o.cacheError);
    } else {
        auto earlier = fetched_.find(o.environmentId);
        if (earlier != fetched_.end()) {
            config_ = earlier->second;
            response.requestOrigin = ConfigOrigin::Cached;
        } else if (o.config) {
            config_ = o.config;
            response.requestOrigin = o.origin;
        } else {
            config_ =
                std::make_shared<const RuntimeConfig>(o.environmentId, RuntimeConfig::Values{});
            response.requestOrigin = ConfigOrigin::Default;
        }
        response.status = ConfigRequestStatus::Failed;
        engine::Log::Warning("remote config: fetching {} failed ({}); using {} values",
                             o.environmentId, o.error,
                             response.requestOrigin == ConfigOrigin::Cached ? "cached" : "default");
    }
    lastStatus_ = response.status;
    try {
        FetchCompleted.Raise(response);
    } catch (const std::exception& e) {
        engine::Log::Error("remote config: a fetch-completed handler failed: {}", e.what());
    }
}

}  // namespace dusk::platform
