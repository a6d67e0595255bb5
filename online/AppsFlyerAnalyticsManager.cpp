/*
 * Forwards a small part of the analytics hub's reports to the attribution service as named events
 * whose values are all text. Once the object has subscribed at start, the hub's calls arrive on
 * the overridden methods, and each of those goes out through Send.
 */
#include "online/AppsFlyerAnalyticsManager.h"

#include "online/AnalyticsManager.h"
#include "online/AppsFlyerWrapper.h"
#include "online/EngineAnalyticsManager.h"
#include "platform/analytics/AttributionService.h"

namespace dusk::idle_analytics {

namespace {
// The result goes to EngineAnalyticsManager's check, so the hub's one debug flag decides whether a
// refused send is logged for either back end.
void Send(const std::string& name, const platform::AttributionService::Values& values) {
    EngineAnalyticsManager::CheckFailedAnalytics(
        platform::AttributionService::Instance().SendEvent(name, values));
}
}  // namespace

// Reads the flag that AppsFlyerWrapper::OnCreate sets, so the wrapper must be created before this
// runs.
void AppsFlyerAnalyticsManager::OnStart() {
    if (AppsFlyerWrapper::enabled()) AnalyticsManager::Subscribe(this);
}
void AppsFlyerAnalyticsManager::OnDestroy() {
    if (AppsFlyerWrapper::enabled()) AnalyticsManager::UnSubscribe(this);
}

void AppsFlyerAnalyticsManager::BeginRewardedAd(const std::string& placement) {
    Send("rv_begin", {{"placement", placement}});
}
void AppsFlyerAnalyticsManager::FailedRewardedAd(const std::string& placement) {
    Send("rv_fail", {{"placement", placement}});
}
void AppsFlyerAnalyticsManager::FinishedRewardedAd(const std::string& placement) {
    Send("rv_finish", {{"placement", placement}});
}
// Numbers go out as text: minutes 5 and session 2 become time "5" and session "2".
void AppsFlyerAnalyticsManager::Timer(int minutes, int session) {
    Send("timer", {{"time", std::to_string(minutes)}, {"session", std::to_string(session)}});
}
void AppsFlyerAnalyticsManager::UniquePurchase() { Send("unique_pu", {{"", ""}}); }
void AppsFlyerAnalyticsManager::WaveProgression(int currentWave) {
    Send("progress", {{"wave", std::to_string(currentWave)}});
}
void AppsFlyerAnalyticsManager::InventoryBoost(const std::string& /*boostType*/,
                                               const std::string& /*itemType*/,
                                               const std::string& /*itemId*/) {}

}  // namespace dusk::idle_analytics
