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

void AnalyticsService::Open() {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const std::filesystem::path file = File();
    const uintmax_t size =
        std::filesystem::exists(file, ec) ? std::filesystem::file_size(file, ec) : 0;
    size_ = ec ? 0 : static_cast<size_t>(size);
    out_ = std::make_unique<std::ofstream>(file, std::ios::app);
    if (!*out_) out_.reset();
}

AnalyticsResult AnalyticsService::Send(std::string_view event,
                                       const std::optional<Params>& params) {
    if (AnalyticsResult r = Check(event, params); r != AnalyticsResult::Ok) return r;
    // {"event": name, "params": params}, written without copying the parameters into a line.
    std::string text = "{\"event\":" + Params(event).dump() + ",\"params\":";
    text += params ? params->dump() : "null";
    text += "}\n";
    if (!out_) Open();
    if (out_ && size_ >= limits_.maxFileBytes) {
        out_.reset();
        std::error_code ec;
        std::filesystem::rename(File(), folder_ / (name_ + ".1.jsonl"), ec);
        Open();
    }
    if (!out_) return AnalyticsResult::WriteFailed;
    out_->write(text.data(), static_cast<std::streamsize>(text.size()));
    out_->flush();
    if (!*out_) {
        out_.reset();  // opened again on the next event
        return AnalyticsResult::WriteFailed;
    }
    size_ += text.size();
    return AnalyticsResult::Ok;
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
