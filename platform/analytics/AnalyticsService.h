#pragma once
// A local analytics service: each accepted event is one JSON line in a file of its own under
// <data>/Analytics/ ("<service>.jsonl"), moved to "<service>.1.jsonl" once it passes its size.
// Events over the service's limits are refused with a named result, never cut. Main thread only.
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace dusk::platform {

enum class AnalyticsResult {
    Ok,
    NameEmpty,
    NameTooLong,
    TooManyParameters,
    ParameterNameTooLong,
    ValueTooLong,
    WriteFailed,
};
// "Ok", "TooManyParameters", ...
std::string_view ResultName(AnalyticsResult r);

class AnalyticsService {
  public:
    struct Limits {
        size_t maxNameLength = 100;
        size_t maxParameters = 32;
        size_t maxParameterNameLength = 64;
        // Length of a string value, or of any other value written as JSON.
        size_t maxValueLength = 2048;
        // Size at which the file is rotated.
        size_t maxFileBytes = 1u << 20;
    };
    using Params = nlohmann::ordered_json;

    // The service writing "<name>.jsonl" in `folder` (made when the first line is written).
    AnalyticsService(std::string name, std::filesystem::path folder, Limits limits);
    AnalyticsService(std::string name, std::filesystem::path folder)
        : AnalyticsService(std::move(name), std::move(folder), Limits()) {}

    // Writes {"event": name, "params": params or null}; a failed write is a result, not a throw.
    AnalyticsResult Send(std::string_view event, const std::optional<Params>& params);

    std::filesystem::path File() const { return folder_ / (name_ + ".jsonl"); }
    const Limits& limits() const { return limits_; }

    // The process-wide engine analytics service in <data>/Analytics/, made on first use.
    static AnalyticsService& Engine();
    // Replaces the engine service (tests); null goes back to the default.
    static void SetEngine(std::unique_ptr<AnalyticsService> service);

  private:
    AnalyticsResult Check(std::string_view event, const std::optional<Params>& params) const;
    // Opens the file for appending and learns its size; a failure leaves it closed.
    void Open();
    std::string name_;
    std::filesystem::path folder_;
    Limits limits_;
    // Kept open between events: opening a file per event costs more than the event.
    std::unique_ptr<std::ofstream> out_;
    size_t size_ = 0;
};

}  // namespace dusk::platform
