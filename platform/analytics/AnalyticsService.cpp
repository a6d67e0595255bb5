#include "platform/analytics/AnalyticsService.h"

#include <fstream>
#include <memory>
#include <system_error>
#include <utility>

#include "engine/Reset.h"
#include "platform/DataFolder.h"

namespace dusk::platform {

std::string_view ResultName(AnalyticsResult r) {
    switch (r) {
        case AnalyticsResult::Ok:
            return "Ok";
        case AnalyticsResult::NameEmpty:
            return "NameEmpty";
        case AnalyticsResult::NameTooLong:
            return "NameTooLong";
        case AnalyticsResult::TooManyParameters:
            return "TooManyParameters";
        case AnalyticsResult::ParameterNameTooLong:
            return "ParameterNameTooLong";
        case AnalyticsResult::ValueTooLong:
            return "ValueTooLong";
        case AnalyticsResult::WriteFailed:
            return "WriteFailed";
    }
    return "Unknown";
}

AnalyticsService::AnalyticsService(std::string name, std::filesystem::path folder, Limits limits)
    : name_(std::move(name)), folder_(std::move(folder)), limits_(limits) {}

AnalyticsResult AnalyticsService::Check(std::string_view event,
                                        const std::optional<Params>& params) const {
    if (event.empty()) return AnalyticsResult::NameEmpty;
    if (event.size() > limits_.maxNameLength) return AnalyticsResult::NameTooLong;
    if (!params) return AnalyticsResult::Ok;
    if (params->size() > limits_.maxParameters) return AnalyticsResult::TooManyParameters;
    for (const auto& [key, value] : params->items()) {
        if (key.size() > limits_.maxParameterNameLength)
            return AnalyticsResult::ParameterNameTooLong;
        const size_t length =
            value.is_string() ? value.get_ref<const std::string&>().size() : value.dump().size();
        if (length > limits_.maxValueLength) return AnalyticsResult::ValueTooLong;
    }
    return AnalyticsResult::Ok;
}

AnalyticsResult AnalyticsService::Send(std::string_view event,
                                       const std::optional<Params>& params) {
    if (AnalyticsResult r = Check(event, params); r != AnalyticsResult::Ok) return r;
    Params line = {{"event", event}, {"params", params ? *params : Params()}};
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const std::filesystem::path file = File();
    if (std::filesystem::exists(file, ec) &&
        std::filesystem::file_size(file, ec) >= limits_.maxFileBytes && !ec)
        std::filesystem::rename(file, folder_ / (name_ + ".1.jsonl"), ec);
    std::ofstream out(file, std::ios::app);
    out << line.dump() << '\n';
    out.flush();
    return out ? AnalyticsResult::Ok : AnalyticsResult::WriteFailed;
}

namespace {
engine::ProcessValue<std::unique_ptr<AnalyticsService>>& EngineService() {
    static engine::ProcessValue<std::unique_ptr<AnalyticsService>> service;
    return service;
}
}  // namespace

AnalyticsService& AnalyticsService::Engine() {
    auto& s = *EngineService();
    if (!s) s = std::make_unique<AnalyticsService>("engine", DataFolder::PathOf("Analytics"));
    return *s;
}

void AnalyticsService::SetEngine(std::unique_ptr<AnalyticsService> service) {
    *EngineService() = std::move(service);
}

}  // namespace dusk::platform
