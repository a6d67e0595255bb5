#include "online/AnalyticsManager.h"

#include "engine/Reset.h"

namespace dusk {

std::vector<AnalyticsManager::LevelEvent>& AnalyticsManager::Events() {
    static std::vector<LevelEvent> events;
    static const bool reset = engine::OnProcessReset([] { events.clear(); });
    (void)reset;
    return events;
}

}  // namespace dusk
