#include "platform/remote/RemoteConfig.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "engine/Reset.h"
#include "platform/FormatError.h"
#include "platform/remote/EmbeddedRemoteConfig.h"

namespace dusk::platform {

std::string_view ToString(ConfigOrigin origin) {
    switch (origin) {
        case ConfigOrigin::Default:
            return "Default";
        case ConfigOrigin::Cached:
            return "Cached";
        case ConfigOrigin::Remote:
            return "Remote";
    }
    return "Unknown";
}

std::string_view ToString(ConfigRequestStatus status) {
    switch (status) {
        case ConfigRequestStatus::None:
            return "None";
        case ConfigRequestStatus::Pending:
            return "Pending";
        case ConfigRequestStatus::Success:
            return "Success";
        case ConfigRequestStatus::Failed:
            return "Failed";
    }
    return "Unknown";
}

RuntimeConfig::RuntimeConfig(std::string environmentId, Values values)
    : environmentId_(std::move(environmentId)), values_(std::move(values)) {}

RuntimeConfig RuntimeConfig::Parse(std::string environmentId, std::string_view text) {
    using Json = nlohmann::ordered_json;
    Json::parser_callback_t limit = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth) throw FormatError(fmt::format("nested deeper than {}", kMaxDepth));
        return true;
    };
    Json root;
    try {
        root = Json::parse(text, limit);
    } catch (const Json::parse_error& e) {
        throw FormatError(fmt::format("malformed JSON at byte {}", e.byte));
    } catch (const Json::exception& e) {
        throw FormatError(fmt::format("unreadable JSON ({})", e.what()));
    }
    if (!root.is_object()) throw FormatError("the values are not a JSON object");
    Values values;
    for (auto& [key, value] : root.items())
        values[key] = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    return RuntimeConfig(std::move(environmentId), std::move(values));
}

std::string RuntimeConfig::GetJson(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    return it != values_.end() ? it->second : std::string(defaultValue);
}

bool RuntimeConfig::HasKey(std::string_view key) const { return values_.contains(key); }

std::vector<std::string> RuntimeConfig::GetKeys() const {
    std::vector<std::string> keys;
    for (const auto& [k, v] : values_) keys.push_back(k);
    return keys;
}

bool IsEnvironmentId(std::string_view id) {
    if (id.empty() || id.size() > 64) return false;
    for (char c : id) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

namespace {
std::shared_ptr<RemoteConfigService>& Slot() {
    static engine::ProcessValue<std::shared_ptr<RemoteConfigService>> slot;
    return *slot;
}
}  // namespace

RemoteConfigService& RemoteConfigService::Instance() {
    auto& slot = Slot();
    if (!slot)
        slot = std::make_shared<EmbeddedRemoteConfig>(EmbeddedRemoteConfig::DefaultSettings());
    return *slot;
}

void RemoteConfigService::Install(std::shared_ptr<RemoteConfigService> service) {
    Slot() = std::move(service);
}

}  // namespace dusk::platform
