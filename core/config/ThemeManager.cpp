/*
 * Turns the live configuration's theme into a season once, at creation. OnCreate publishes the
 * instance, lets SeasonOf read the text and marks the result ready, even after a failure.
 */
#include "core/config/ThemeManager.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "platform/remote/RemoteConfig.h"

namespace dusk {

SeasonType ThemeManager::SeasonOf(std::string_view appValues) {
    // With exceptions off, a syntax error yields a discarded value, tested next.
    const auto j = nlohmann::json::parse(appValues, nullptr, false);
    if (j.is_discarded()) throw std::runtime_error("\"App Values\" is not JSON");
    std::string theme;
    if (j.is_object())
        if (auto it = j.find("theme"); it != j.end())
            theme = it->is_string() ? it->get<std::string>() : it->dump();
    // A theme that is not a string was dumped as JSON text, so 3 becomes "3", matches no name and
    // ends as Spring. The unsigned char parameter keeps tolower defined for bytes above 127.
    std::transform(theme.begin(), theme.end(), theme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    constexpr std::pair<std::string_view, SeasonType> kNames[] = {
        {"spring", SeasonType::Spring},   {"summer", SeasonType::Summer},
        {"autumn", SeasonType::Autumn},   {"winter1", SeasonType::Winter1},
        {"winter2", SeasonType::Winter2}, {"winter3", SeasonType::Winter3}};
    for (const auto& [name, season] : kNames)
        if (theme == name) return season;
    return SeasonType::Spring;
}

void ThemeManager::OnCreate() {
    instance_ = this;
    try {
        auto config = platform::RemoteConfigService::Instance().appConfig();
        current = SeasonOf(config ? config->GetJson(REMOTE_CONFIG_KEY, "{}") : "{}");
    } catch (const std::exception& e) {
        // Waiting for ever would keep the splash up: a broken value gives the default season.
        engine::Log::Error("ThemeManager: {}; the season is Spring", e.what());
        current = SeasonType::Spring;
    }
    // Set last, so IsReady turns true only once current is final.
    initialized = true;
}

}  // namespace dusk
