/*
 * Translates the hub's reports into named events for the engine's analytics service. The object
 * subscribes at start and unsubscribes on destruction; in between, the overridden methods build
 * parameters where there are any and hand them to Send. Ad failures and limited offers first pass
 * through AdInfoJson and LimitedOfferEvent, which filter or compose their data. No result goes
 * back to the hub, so a refused event is at most logged, not retried.
 */
#include "online/EngineAnalyticsManager.h"

#include <boost/describe/enum_to_string.hpp>
#include <chrono>
#include <cstdint>
#include <exception>

#include "core/save/DataManager.h"
#include "engine/Log.h"
#include "online/AnalyticsManager.h"
#include "platform/Json.h"

namespace dusk::idle_analytics {

namespace {
// The enumerator's own name becomes part of the analytics data, so renaming an enumerator changes
// what is sent. A value with no described enumerator gives "Unknown".
template <class E>
std::string NameOf(E e) {
    return boost::describe::enum_to_string(e, "Unknown");
}

// A currency gives just its name; an item with index 3 gives the item type's name followed by
// ",3".
std::string ChoiceType(const RewardConfig& r) {
    switch (r.type) {
        case RewardType::Currency:
            return NameOf(r.currencyType);
        case RewardType::Item:
            return NameOf(r.itemType) + "," + std::to_string(r.itemIndex);
        case RewardType::None:
            return "None";
    }
    // Reached only when type holds a value outside the cases above. The switch has no default, so
    // a compiler can warn about a new RewardType that is not handled.
    return "Unknown";
}
}  // namespace

void EngineAnalyticsManager::OnStart() { AnalyticsManager::Subscribe(this); }
void EngineAnalyticsManager::OnDestroy() { AnalyticsManager::UnSubscribe(this); }

// Also called by AppsFlyerAnalyticsManager. With the debug flag off, a refused send leaves no log
// line.
void EngineAnalyticsManager::CheckFailedAnalytics(platform::AnalyticsResult result) {
    if (result != platform::AnalyticsResult::Ok && AnalyticsManager::DebugFailedAnalytics())
        engine::Log::Warning("Analytics failed with result {}", platform::ResultName(result));
}

// nullopt (no parameters, as in SummonCharge) and an empty object (as in UniquePurchase) are
// distinct, and both are passed on unchanged.
void EngineAnalyticsManager::Send(const std::string& name, const std::optional<Params>& params) {
    CheckFailedAnalytics(platform::AnalyticsService::Engine().Send(name, params));
}

std::string EngineAnalyticsManager::AdInfoJson(const AdsManager::AdInfo& adInfo) {
    // With exceptions off, text that does not parse yields a discarded value; that is not an
    // object, so the result is "{}" instead of a throw.
    const nlohmann::ordered_json parsed =
        nlohmann::ordered_json::parse(adInfo.MaxAdInfo, nullptr, /*allow_exceptions=*/false);
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    // A field missing from the record is left out, not written as null, so AdFailed has to test
    // for it before reading.
    if (parsed.is_object())
        for (const char* key : {"networkName", "networkPlacement", "adUnitId", "revenue"})
            if (parsed.contains(key)) out[key] = parsed[key];
    return out.dump();
}

void EngineAnalyticsManager::AscensionUpgrade(const std::string& upgradeType, int upgradeTier) {
    Send("AscensionUpgrade", Params{{"UpgradeType", upgradeType}, {"UpgradeTier", upgradeTier}});
}
void EngineAnalyticsManager::BeginRewardedAd(const std::string& placement) {
    Send("AdStarted", Params{{"placement", placement}});
}
void EngineAnalyticsManager::ClaimedReward(const std::string& claimType,
                                           const std::string& claimName) {
    Send("RewardClaimed", Params{{"ClaimType", claimType}, {"ClaimName", claimName}});
}
void EngineAnalyticsManager::CurrentCurrency(const std::string& currencyType, double amount) {
    Send("CurrentCurrency", Params{{"CurrencyType", currencyType}, {"CurrencyAmount", amount}});
}
void EngineAnalyticsManager::EquipmentBought(const std::string& name, int tier) {
    Send("EquipmentProductBought", Params{{"EquipmentName", name}, {"EquipmentTier", tier}});
}
void EngineAnalyticsManager::FailedRewardedAd(const std::string& placement) {
    Send("AdFailed", Params{{"placement", placement}});
}
void EngineAnalyticsManager::FinishedRewardedAd(const std::string& placement) {
    Send("AdFinished", Params{{"placement", placement}});
}
void EngineAnalyticsManager::MinionMilestone(const std::string& generatorType) {
    Send("MinionMilestone", Params{{"GeneratorType", generatorType}});
}
void EngineAnalyticsManager::MinionUnlock(const std::string& generatorType) {
    Send("MinionUnlock", Params{{"GeneratorType", generatorType}});
}
void EngineAnalyticsManager::Event(const std::string& eventName) { Send(eventName, std::nullopt); }
void EngineAnalyticsManager::RecievedNotificationToken(const std::string& token) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    Send("NotificationTokenRecieved",
         Params{{"Token", token}, {"TimeStamp", static_cast<int32_t>(seconds)}});
}
void EngineAnalyticsManager::ResearchUpgrade(const std::string& researchType, int researchTier,
                                             double /*researchCost*/) {
    Send("ResearchUpgrade", Params{{"ResearchType", researchType}, {"ResearchTier", researchTier}});
}
// The whole product is sent as JSON text in one parameter, while ShopItemBoughtWithMoney sends
// just the product's id.
void EngineAnalyticsManager::PurchaseFailed(const platform::StoreProduct& product,
                                            platform::PurchaseFailureReason failureReason) {
    Send("PurchaseFailed",
         Params{{"Product", platform::json::Write(product)}, {"Reason", NameOf(failureReason)}});
}
void EngineAnalyticsManager::ShopItemBoughtWithBlood(const std::string& name, double bloodPrice) {
    Send("ShopItemBoughtWithBlood", Params{{"ProductName", name}, {"BloodPrice", bloodPrice}});
}
void EngineAnalyticsManager::ShopItemBoughtWithMoney(const platform::StoreProduct& product) {
    Send("ShopItemBoughtWithMoney", Params{{"ProductName", product.id}});
}
void EngineAnalyticsManager::SummonCharge() { Send("SummonCharge", std::nullopt); }
void EngineAnalyticsManager::SummonChargedMax() { Send("SummonChargedMax", std::nullopt); }
void EngineAnalyticsManager::TotalCurrency(const std::string& currencyType, double amount) {
    Send("TotalCurrency", Params{{"CurrencyType", currencyType}, {"CurrencyAmount", amount}});
}
void EngineAnalyticsManager::UniquePurchase() { Send("UniquePurchase", Params::object()); }
void EngineAnalyticsManager::WaveProgression(int currentWave) {
    Send("CurrentWave", Params{{"Wave", currentWave}});
}

// One failure gives two events: a general "AdFailed" and one named after the network and its
// placement. FailedRewardedAd also uses the name "AdFailed", but with a placement parameter
// instead of AdInfo.
void EngineAnalyticsManager::AdFailed(const AdsManager::AdInfo& adInfo) {
    const std::string json = AdInfoJson(adInfo);
    Send("AdFailed", Params{{"AdInfo", json}});
    const nlohmann::ordered_json info = nlohmann::ordered_json::parse(json);
    // A missing or non-string field becomes an empty string and the underscores stay: networkName
    // "NetA" without a placement gives "ad_failed_NetA_".
    const auto text = [&](const char* key) {
        return info.contains(key) && info[key].is_string() ? info[key].get<std::string>()
                                                           : std::string();
    };
    Send("ad_failed_" + text("networkName") + "_" + text("networkPlacement"),
         Params{{"AdInfo", json}});
}

void EngineAnalyticsManager::LimitedOfferEvent(const LimitedOffer& offer, const std::string& size,
                                               const std::vector<RewardConfig>& rewards,
                                               const std::string& customEventName) {
    // Building and sending both happen inside the try, so a standard exception from either is
    // logged and does not reach the caller.
    try {
        Params p = Params::object();
        // A tomb offer reports its faction and a fixed kingdom text; any other offer reports
        // "None" as faction and its real kingdom. The report counts kingdoms from 1, so Kingdom 0
        // gives "1" followed directly by the difficulty's name.
        p["Faction"] = offer.Tomb ? NameOf(offer.Faction) : std::string("None");
        p["Kingdom"] = offer.Tomb ? std::string("0,None")
                                  : std::to_string(offer.Kingdom + 1) + NameOf(offer.Difficulty);
        p["Stage"] = offer.Stage;
        p["Free"] = offer.Free;
        p["Size"] = size;
        // Choices are numbered from 1 in list order: two rewards add Choice_1_Type and
        // Choice_2_Type, and an empty list adds none.
        for (size_t i = 0; i < rewards.size(); ++i)
            p["Choice_" + std::to_string(i + 1) + "_Type"] = ChoiceType(rewards[i]);
        Send(customEventName, p);
    } catch (const std::exception& e) {
        engine::Log::Warning("Analytics failed with an exception: {}", e.what());
    }
}
void EngineAnalyticsManager::LimitedOfferPurchase(const LimitedOffer& offer,
                                                  const std::string& size,
                                                  const std::vector<RewardConfig>& rewards) {
    LimitedOfferEvent(offer, size, rewards, "ProgressFomoPurchase");
}
void EngineAnalyticsManager::LimitedOfferFailed(const LimitedOffer& offer, const std::string& size,
                                                const std::vector<RewardConfig>& rewards) {
    LimitedOfferEvent(offer, size, rewards, "ProgressFomoFailed");
}

void EngineAnalyticsManager::SaveFailed() {
    // Info is the number of entries in DataManager's queue at the time of the report.
    Send("SaveFailed", Params{{"Info", static_cast<int>(DataManager::Queue().size())}});
}

}  // namespace dusk::idle_analytics
