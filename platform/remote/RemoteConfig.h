#pragma once
// Remote configuration: per environment, a set of keys with JSON values. The game picks an
// environment, starts a fetch, and reads keys from the current configuration once the fetch
// completes. Every fetch completes, on the main thread at a later frame: a failed one reports
// "failed" and leaves cached or default values in place, so the game always goes on.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"

namespace dusk::platform {

// Where the values of a completed fetch come from.
enum class ConfigOrigin : int32_t { Default = 0, Cached = 1, Remote = 2 };
enum class ConfigRequestStatus : int32_t { None = 0, Pending = 1, Success = 2, Failed = 3 };
std::string_view ToString(ConfigOrigin origin);
std::string_view ToString(ConfigRequestStatus status);

struct ConfigResponse {
    ConfigOrigin requestOrigin = ConfigOrigin::Default;
    ConfigRequestStatus status = ConfigRequestStatus::None;
    std::string body;
    std::map<std::string, std::string> headers;
};

// One environment's values, fixed once made: safe to read from any thread while held.
class RuntimeConfig {
  public:
    using Values = std::map<std::string, std::string, std::less<>>;  // key to JSON text

    RuntimeConfig() = default;
    RuntimeConfig(std::string environmentId, Values values);
    // The values of a JSON object, one key per member. Throws FormatError for anything else,
    // or for nesting deeper than kMaxDepth.
    static RuntimeConfig Parse(std::string environmentId, std::string_view text);
    static constexpr int kMaxDepth = 64;

    const std::string& environmentId() const { return environmentId_; }
    // The key's value as compact JSON text, or `defaultValue` when the key is absent.
    std::string GetJson(std::string_view key, std::string_view defaultValue = "{}") const;
    bool HasKey(std::string_view key) const;
    std::vector<std::string> GetKeys() const;

  private:
    std::string environmentId_;
    Values values_;
};

// Environment ids name files and address paths: letters, digits, '-' and '_' only.
bool IsEnvironmentId(std::string_view id);

class RemoteConfigService {
  public:
    virtual ~RemoteConfigService() = default;

    // The environment the next fetch reads.
    virtual void SetEnvironmentID(std::string environmentId) = 0;
    virtual const std::string& environmentId() const = 0;
    // Starts a fetch in the current environment. FetchCompleted follows on a later frame, once
    // per fetch and in the order they were started, for failed fetches too.
    virtual void FetchConfigs() = 0;
    // The configuration of the last completed fetch (empty before any).
    virtual std::shared_ptr<const RuntimeConfig> appConfig() const = 0;
    // Pending while a fetch is under way, else how the last one ended; None before any.
    virtual ConfigRequestStatus requestStatus() const = 0;
    // The address values are fetched from; empty when they come from the game's own files.
    virtual std::string sourceAddress() const = 0;

    // Raised on the main thread after appConfig() took the values of the completed fetch.
    static inline engine::StaticEvent<const ConfigResponse&> FetchCompleted;

    // The service: the embedded default unless another was installed.
    static RemoteConfigService& Instance();
    // Replaces the service (null: back to the default) until the next process reset.
    static void Install(std::shared_ptr<RemoteConfigService> service);
};

}  // namespace dusk::platform
