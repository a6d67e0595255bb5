#pragma once
// The credentials of a further user-acquisition analytics service; it neither subscribes nor
// sends. The bearer token comes from the settings and is never logged.
#include <string>

#include "engine/Behaviour.h"

namespace dusk::idle_analytics {

class ScaleN3tworkAnalyticsManager : public engine::Behaviour {
  public:
    std::string apiKey;
    std::string applicationId;
    bool isConfigured = false;

    ScaleN3tworkAnalyticsManager();
};

}  // namespace dusk::idle_analytics
