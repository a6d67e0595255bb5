#include "online/AnalyticsManager.h"

#include "engine/Reset.h"

namespace dusk {

std::vector<AnalyticsManager::LevelEvent>& AnalyticsManager::Events() {
    static std::vector<LevelEvent> events;
    static const bool reset = engine::OnProcessReset([] { events.clear(); });
    (void)reset;
    return events;
}

AnalyticsManager::Gains& AnalyticsManager::Gained() {
    static Gains gains;
    static const bool reset = engine::OnProcessReset([] { gains = {}; });
    (void)reset;
    return gains;
}

void AnalyticsManager::GainedNether(double amount) {
    if (amount >= 0) Gained().nether += amount;
}
void AnalyticsManager::GainedBlood(double amount) {
    if (amount >= 0) Gained().blood += amount;
}
void AnalyticsManager::GainedSouls(double amount) {
    if (amount >= 0) Gained().souls += amount;
}

}  // namespace dusk
