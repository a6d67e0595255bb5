#pragma once
// A local user-acquisition attribution service: once started with a developer key and an app
// id, each in-app event (a name and string values in order) is a JSON line of
// <data>/Analytics/attribution.jsonl with the limits of AnalyticsService. Nothing is written
// before Start. The developer key is never written or logged.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/analytics/AnalyticsService.h"

namespace dusk::platform {

class AttributionService {
  public:
    using Values = std::vector<std::pair<std::string, std::string>>;

    explicit AttributionService(std::filesystem::path folder);
    virtual ~AttributionService() = default;

    virtual void SetIsDebug(bool debug) { debug_ = debug; }
    virtual void Init(const std::string& devKey, const std::string& appId);
    virtual void Start();
    bool IsStarted() const { return started_; }
    bool IsDebug() const { return debug_; }
    const std::string& AppId() const { return appId_; }

    // WriteFailed before Start; otherwise the sink's result.
    virtual AnalyticsResult SendEvent(const std::string& name, const Values& values);

    const AnalyticsService& sink() const { return sink_; }

    // The process-wide service in <data>/Analytics/, made on first use.
    static AttributionService& Instance();
    // Replaces it (tests); null goes back to the default.
    static void Install(std::unique_ptr<AttributionService> service);

  private:
    AnalyticsService sink_;
    bool debug_ = false, started_ = false;
    std::string devKey_, appId_;
};

}  // namespace dusk::platform
