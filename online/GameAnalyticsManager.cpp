/*
 * Turns calls from the analytics hub into events of the design-event service. The remote settings
 * are read at creation; at start the service is initialised before the object subscribes, so the
 * hub's calls reach a started service. Ad and plain events share one helper that sends an event
 * id, while money purchases go out as business events with the price in hundredths. Both kinds
 * pass their result through the same failure check.
 */
#include "online/GameAnalyticsManager.h"

#include <boost/describe/enum_to_string.hpp>
#include <limits>

#include "core/config/ServiceKeys.h"
#include "engine/Log.h"
#include "online/AnalyticsManager.h"
#include "online/EngineAnalyticsManager.h"
#include "platform/Json.h"
#include "platform/analytics/DesignEventService.h"
#include "platform/remote/RemoteConfig.h"

namespace dusk::idle_analytics {

// Walks the digits of the text: "4.99" gives whole 4 and cents 99, so 499, and "-0.29" gives -29
// because the sign is kept apart from the zero whole part.
int64_t GameAnalyticsManager::Hundredths(const platform::Decimal& price) {
    // From the exact text: a double would make 0.29 into 28.
    const std::string text = price.ToString();
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) ++i;
    // Capping the whole part here leaves room for the next digit's step and the final times 100,
    // so a huge price saturates instead of overflowing.
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max() / 1000;
    int64_t whole = 0;
    for (; i < text.size() && text[i] != '.'; ++i)
        whole = std::min(kMax, whole * 10 + (text[i] - '0'));
    int64_t cents = 0;
    int digits = 0;
    if (i < text.size()) ++i;
    for (; i < text.size() && digits < 2; ++i, ++digits) cents = cents * 10 + (text[i] - '0');
    // Pads a short fraction: "4.5" leaves cents at 5 after one digit, which becomes 50 and gives
    // 450.
    for (; digits < 2; ++digits) cents *= 10;
    const int64_t amount = whole * 100 + cents;
    return negative ? -amount : amount;
}

void GameAnalyticsManager::OnCreate() {
    const ServiceKeys& keys = ServiceKeys::Get();
    // The settings' keys go in first as defaults. The result reaches config only after the read
    // succeeds, so a throw leaves config empty and OnStart does nothing.
    RemoteSettings read{keys.designGameKey, keys.designSecretKey, false, keys.designGameKey,
                        keys.designSecretKey};
    try {
        const auto remote = platform::RemoteConfigService::Instance().appConfig();
        platform::json::Read(remote ? remote->GetJson("GameAnalytics", "{}") : "{}", read);
        config = read;
    } catch (const std::exception&) {
        // The text may carry the keys: it is not quoted.
        engine::Log::Warning("GameAnalytics: the remote settings do not read; it stays off");
    }
}

void GameAnalyticsManager::OnStart() {
    if (!config || !config->enabled || config->AndroidGame.empty() || config->AndroidSecret.empty())
        return;
    platform::DesignEventService::Instance().Initialize(config->AndroidGame, config->AndroidSecret);
    AnalyticsManager::Subscribe(this);
    active = true;
}

void GameAnalyticsManager::OnDestroy() {
    if (config && config->enabled) AnalyticsManager::UnSubscribe(this);
    active = false;
}

void GameAnalyticsManager::Design(const std::string& eventId) {
    EngineAnalyticsManager::CheckFailedAnalytics(
        platform::DesignEventService::Instance().NewDesignEvent(eventId));
}

void GameAnalyticsManager::BeginRewardedAd(const std::string& placement) {
    Design("BeginRewardedAd:" + placement);
}
void GameAnalyticsManager::FailedRewardedAd(const std::string& placement) {
    Design("FailedRewardedAd:" + placement);
}
void GameAnalyticsManager::FinishedRewardedAd(const std::string& placement) {
    Design("FinishedRewardedAd:" + placement);
}
void GameAnalyticsManager::Event(const std::string& eventName) { Design(eventName); }

void GameAnalyticsManager::ShopItemBoughtWithMoney(const platform::StoreProduct& product) {
    EngineAnalyticsManager::CheckFailedAnalytics(
        platform::DesignEventService::Instance().NewBusinessEvent(
            product.isoCurrency, Hundredths(product.price),
            boost::describe::enum_to_string(product.type, "Unknown"), product.id, "vcCartType"));
}

}  // namespace dusk::idle_analytics
