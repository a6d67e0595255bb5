#include "online/AnalyticsManager.h"

#include "engine/Reset.h"

namespace dusk {

std::vector<AnalyticsManager::LevelEvent>& AnalyticsManager::Events() {
    static engine::ProcessValue<std::vector<LevelEvent>> events;
    return *events;
}

AnalyticsManager::Gains& AnalyticsManager::Gained() {
    static engine::ProcessValue<Gains> gains;
    return *gains;
}

std::vector<AnalyticsManager::EquipmentPurchase>& AnalyticsManager::EquipmentPurchases() {
    static engine::ProcessValue<std::vector<EquipmentPurchase>> purchases;
    return *purchases;
}

int& AnalyticsManager::FreeGifts() {
    static engine::ProcessValue<int> gifts;
    return *gifts;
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
