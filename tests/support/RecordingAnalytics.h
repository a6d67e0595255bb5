#pragma once
// A test back end of the analytics hub: every call it hears, in order, as the operation's name
// and its arguments joined by commas. It subscribes while it lives. StartHub puts a hub on a
// new scene object of the active scene and runs a frame so the hub has loaded its record.
#include <fmt/format.h>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "online/AnalyticsManager.h"

namespace dusk::test {

class RecordingAnalytics : public idle_analytics::IAnalyticsManager {
  public:
    struct Call {
        std::string name, args;
        bool operator==(const Call&) const = default;
        friend void PrintTo(const Call& c, std::ostream* os) {
            *os << c.name << "(" << c.args << ")";
        }
    };
    std::vector<Call> calls;

    RecordingAnalytics() { AnalyticsManager::Subscribe(this); }
    ~RecordingAnalytics() override { AnalyticsManager::UnSubscribe(this); }
    RecordingAnalytics(const RecordingAnalytics&) = delete;
    RecordingAnalytics& operator=(const RecordingAnalytics&) = delete;

    static AnalyticsManager& StartHub() {
        engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Analytics");
        AnalyticsManager& hub = o.AddComponent<AnalyticsManager>();
        engine::Engine::Get().Frame(1.0 / 60.0);
        return hub;
    }
    // The calls of one operation, in order.
    std::vector<std::string> Args(const std::string& name) const {
        std::vector<std::string> out;
        for (const Call& c : calls)
            if (c.name == name) out.push_back(c.args);
        return out;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const Call& c : calls) out.push_back(c.name);
        return out;
    }

    void Ascended(double cost, double premium) override { Add("Ascended", cost, premium); }
    void AscensionUpgrade(const std::string& t, int tier) override {
        Add("AscensionUpgrade", t, tier);
    }
    void RequestRewardedAd(const std::string& p) override { Add("RequestRewardedAd", p); }
    void BeginRewardedAd(const std::string& p) override { Add("BeginRewardedAd", p); }
    void ClaimedReward(const std::string& t, const std::string& n) override {
        Add("ClaimedReward", t, n);
    }
    void CurrentCurrency(const std::string& t, double a) override { Add("CurrentCurrency", t, a); }
    void EquipmentBought(const std::string& n, int tier) override {
        Add("EquipmentBought", n, tier);
    }
    void FailedRewardedAd(const std::string& p) override { Add("FailedRewardedAd", p); }
    void FinishedRewardedAd(const std::string& p) override { Add("FinishedRewardedAd", p); }
    void MinionMilestone(const std::string& g) override { Add("MinionMilestone", g); }
    void MinionUnlock(const std::string& g) override { Add("MinionUnlock", g); }
    void PressedSettings() override { Add("PressedSettings"); }
    void Event(const std::string& e) override { Add("Event", e); }
    void PressedSoMe(const std::string& s) override { Add("PressedSoMe", s); }
    void RecievedNotificationToken(const std::string& t) override {
        Add("RecievedNotificationToken", t);
    }
    void ResearchUpgrade(const std::string& t, int tier, double cost) override {
        Add("ResearchUpgrade", t, tier, cost);
    }
    void PurchaseFailed(const platform::StoreProduct& p,
                        platform::PurchaseFailureReason r) override {
        Add("PurchaseFailed", p.id, static_cast<int>(r));
    }
    void ShopItemBoughtWithBlood(const std::string& n, double price) override {
        Add("ShopItemBoughtWithBlood", n, price);
    }
    void ShopItemBoughtWithMoney(const platform::StoreProduct& p) override {
        Add("ShopItemBoughtWithMoney", p.id);
    }
    void HandleUnhandledException(const idle_analytics::UnhandledExceptionArgs& a) override {
        Add("HandleUnhandledException", a.type, a.message);
    }
    void SpentCurrency(const std::string& t, double a) override { Add("SpentCurrency", t, a); }
    void SummonCharge() override { Add("SummonCharge"); }
    void SummonChargedMax() override { Add("SummonChargedMax"); }
    void Timer(int m, int s) override { Add("Timer", m, s); }
    void TotalCurrency(const std::string& t, double a) override { Add("TotalCurrency", t, a); }
    void UniquePurchase() override { Add("UniquePurchase"); }
    void LevelStarted(int l, int w, int d) override { Add("LevelStarted", l, w, d); }
    void WaveComplete(int w) override { Add("WaveComplete", w); }
    void LevelComplete(int l, int w, int d) override { Add("LevelComplete", l, w, d); }
    void WaveFail(int w) override { Add("WaveFail", w); }
    void LevelFail(int l, int w, int d) override { Add("LevelFail", l, w, d); }
    void RankUp(GeneratorType g, int rank) override { Add("RankUp", static_cast<int>(g), rank); }
    void WaveProgression(int w) override { Add("WaveProgression", w); }
    void AdFailed(const AdsManager::AdInfo& info) override { Add("AdFailed", info.MaxAdInfo); }
    void LimitedOfferPurchase(const LimitedOffer& o, const std::string& size,
                              const std::vector<RewardConfig>& r) override {
        Add("LimitedOfferPurchase", o.Stage, size, r.size());
    }
    void LimitedOfferFailed(const LimitedOffer& o, const std::string& size,
                            const std::vector<RewardConfig>& r) override {
        Add("LimitedOfferFailed", o.Stage, size, r.size());
    }
    void SaveFailed() override { Add("SaveFailed"); }

  private:
    template <class... T>
    void Add(const char* name, const T&... args) {
        std::string joined;
        bool first = true;
        ((joined += (first ? "" : ",") + fmt::format("{}", args), first = false), ...);
        calls.push_back({name, joined});
    }
};

}  // namespace dusk::test
