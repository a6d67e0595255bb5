#pragma once
// A local design-event analytics service: design events (an id of parts joined by colons) and
// business events (a purchase in hundredths of its currency), each a JSON line of
// <data>/Analytics/design.jsonl with the limits of AnalyticsService. Nothing is written before
// Initialize. The game key and secret are kept for the service alone: never written or logged.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/analytics/AnalyticsService.h"

namespace dusk::platform {

class DesignEventService {
  public:
    explicit DesignEventService(std::filesystem::path folder);
    virtual ~DesignEventService() = default;

    virtual void Initialize(const std::string& gameKey, const std::string& secretKey);
    bool IsInitialized() const { return initialized_; }

    // WriteFailed before Initialize; otherwise the sink's result.
    virtual AnalyticsResult NewDesignEvent(const std::string& eventId);
    virtual AnalyticsResult NewBusinessEvent(const std::string& currency, int64_t amount,
                                             const std::string& itemType, const std::string& itemId,
                                             const std::string& cartType);

    const AnalyticsService& sink() const { return sink_; }

    // The process-wide service in <data>/Analytics/, made on first use.
    static DesignEventService& Instance();
    // Replaces it (tests); null goes back to the default.
    static void Install(std::unique_ptr<DesignEventService> service);

  private:
    AnalyticsService sink_;
    bool initialized_ = false;
    std::string gameKey_, secretKey_;
};

}  // namespace dusk::platform
