// The engine analytics back end: each hub report to its event name and parameters in the
// service's JSON lines, the limits of the local service and the logging of refused sends.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/save/DataManager.h"
#include "engine/Scenes.h"
#include "online/AnalyticsManager.h"
#include "online/EngineAnalyticsManager.h"
#include "platform/DataFolder.h"
#include "tests/core/SaveStoreTest.h"
#include "tests/support/RecordingAnalytics.h"

namespace dusk::test {
namespace {

using idle_analytics::EngineAnalyticsManager;
using platform::AnalyticsResult;
using platform::AnalyticsService;
using Strings = std::vector<std::string>;

// The back end sits on the hub's own object and gets one frame to start, so a test can send its
// reports straight away through the hub's static methods.
class EngineAnalyticsTest : public SaveStoreTest {
  protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        Store().Load();
        LoadEmptyScene();
        hub = &RecordingAnalytics::StartHub();
        hub->object().AddComponent<EngineAnalyticsManager>();
        RunFrames(1);
    }
    // The lines written so far.
    Strings Lines() const {
        // If no event has been accepted yet there may be no file. The stream then fails to open
        // and the list stays empty, which is what the silent cases expect.
        Strings out;
        std::ifstream in(AnalyticsService::Engine().File());
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
    AnalyticsManager* hub = nullptr;
};

// The expected lines are in sending order, since one report can write several. Text containing a
// closing parenthesis followed by a quote, such as "Chest Gift (FREE)", needs the raw string
// delimiter j, or the literal would end early.
struct SendCase {
    std::string name;
    std::function<void()> report;
    Strings lines;
};
void PrintTo(const SendCase& c, std::ostream* os) { *os << c.name; }

// The kingdom is stored from zero and reported from one with the difficulty appended, so kingdom 1
// on Hard is expected as "2Hard". The faction is left at its default and comes out as "None".
LimitedOffer CampaignOffer() {
    LimitedOffer o;
    o.Kingdom = 1;
    o.Difficulty = StageDifficulty::Hard;
    o.Stage = 7;
    return o;
}
// Kingdom and difficulty keep their defaults, and a tomb offer reports them as "0,None": not
// raised by one, and with a comma that the campaign form does not have.
LimitedOffer TombOffer() {
    LimitedOffer o;
    o.Tomb = true;
    o.Faction = RaceType::Skeletal;
    o.Stage = 3;
    o.Free = true;
    return o;
}
// One reward of each form. The currency is reported by its name alone, "Blood"; the item adds its
// index, "MinionCard,12"; the untouched one gives "None". Their positions become Choice_1 to
// Choice_3, and an empty list writes no Choice entries, as TombOfferFailed shows.
std::vector<RewardConfig> ThreeRewards() {
    RewardConfig currency, item, none;
    currency.type = RewardType::Currency;
    currency.currencyType = CurrencyType::Blood;
    item.type = RewardType::Item;
    item.itemType = ItemType::MinionCard;
    item.itemIndex = 12;
    return {currency, item, none};
}
// PurchaseFailed sends this product as JSON text inside a string parameter, hence the escaped
// quotes in the expected line. The price appears there as the bare number 4.99, without quotes of
// its own.
platform::StoreProduct Product() {
    platform::StoreProduct p;
    p.id = "remove_ads";
    p.type = platform::ProductType::NonConsumable;
    p.title = "Remove Ads";
    p.price = platform::Decimal::Parse("4.99");
    p.isoCurrency = "EUR";
    return p;
}

class EngineAnalyticsSendTest : public EngineAnalyticsTest,
                                public ::testing::WithParamInterface<SendCase> {};

// The complete output is compared, so an extra event fails as surely as a missing one. The three
// wave reports must give a single CurrentWave line, for example, and a failed ad gives two:
// AdFailed and one named after its network and placement, ad_failed_Local_p1. The sdkKey in the
// ad's input must be absent from both. Events sent without a map have null as their params, while
// UniquePurchase sends an empty map and so has {}.
TEST_P(EngineAnalyticsSendTest, EachReportBecomesItsEvent) {
    GetParam().report();
    EXPECT_EQ(Lines(), GetParam().lines);
}

using AM = AnalyticsManager;
// clang-format off
INSTANTIATE_TEST_SUITE_P(Reports, EngineAnalyticsSendTest, ::testing::Values(
    SendCase{"AscensionUpgrade", [] { AM::AscensionUpgrade("Speed", 2); },
             {R"({"event":"AscensionUpgrade","params":{"UpgradeType":"Speed","UpgradeTier":2}})"}},
    SendCase{"BeginRewardedAd", [] { AM::BeginRewardedAd("Tombs"); },
             {R"({"event":"AdStarted","params":{"placement":"Tombs"}})"}},
    SendCase{"ClaimedReward", [] { AM::ClaimedReward("Ads", "Speed Booster"); },
             {R"({"event":"RewardClaimed","params":{"ClaimType":"Ads","ClaimName":"Speed Booster"}})"}},
    SendCase{"Currencies", [] { AM::CurrentCurrency("Blood", 2.5); AM::TotalCurrency("Souls", 9); },
             {R"({"event":"CurrentCurrency","params":{"CurrencyType":"Blood","CurrencyAmount":2.5}})",
              R"({"event":"TotalCurrency","params":{"CurrencyType":"Souls","CurrencyAmount":9.0}})"}},
    SendCase{"EquipmentBought", [] { AM::EquipmentBought("Robe", 3); },
             {R"({"event":"EquipmentProductBought","params":{"EquipmentName":"Robe","EquipmentTier":3}})"}},
    SendCase{"AdOutcomes", [] { AM::FinishedRewardedAd("Chest Gift (FREE)"); },
             {R"j({"event":"AdFinished","params":{"placement":"Chest Gift (FREE)"}})j"}},
    SendCase{"Minions", [] { AM::MinionMilestone("Zombie"); AM::MinionUnlock("Ghost"); },
             {R"({"event":"MinionMilestone","params":{"GeneratorType":"Zombie"}})",
              R"({"event":"MinionUnlock","params":{"GeneratorType":"Ghost"}})"}},
    SendCase{"EventWithoutMap", [] { AM::Event("refresh_deals_blood"); },
             {R"({"event":"refresh_deals_blood","params":null})"}},
    SendCase{"ResearchWithoutCost", [] { AM::ResearchUpgrade("Mana", 4, 1000); },
             {R"({"event":"ResearchUpgrade","params":{"ResearchType":"Mana","ResearchTier":4}})"}},
    SendCase{"PurchaseFailed", [] { AM::PurchaseFailed(Product(), platform::PurchaseFailureReason::UserCancelled); },
             {R"({"event":"PurchaseFailed","params":{"Product":"{\"id\":\"remove_ads\",\"type\":\"NonConsumable\",\"title\":\"Remove Ads\",\"price\":4.99,\"isoCurrency\":\"EUR\"}","Reason":"UserCancelled"}})"}},
    SendCase{"BoughtWithBlood", [] { AM::ShopItemBoughtWithBlood("Chest", 300); },
             {R"({"event":"ShopItemBoughtWithBlood","params":{"ProductName":"Chest","BloodPrice":300.0}})"}},
    SendCase{"FirstMoneyPurchase", [] { AM::ShopItemBoughtWithMoney(Product()); },
             {R"({"event":"UniquePurchase","params":{}})",
              R"({"event":"ShopItemBoughtWithMoney","params":{"ProductName":"remove_ads"}})"}},
    SendCase{"Summons", [] { AM::SummonCharge(); AM::SummonChargedMax(); },
             {R"({"event":"SummonCharge","params":null})", R"({"event":"SummonChargedMax","params":null})"}},
    SendCase{"Wave", [] { AM::WaveProgression(12); AM::WaveComplete(12); AM::WaveFail(3); },
             {R"({"event":"CurrentWave","params":{"Wave":12}})"}},
    SendCase{"AdFailedTwiceWithoutTheKey",
             [] { AM::AdFailed(AdsManager::AdInfo(R"({"networkName":"Local","networkPlacement":"p1","adUnitId":"unit","revenue":0.01,"sdkKey":"secret"})")); },
             {R"({"event":"AdFailed","params":{"AdInfo":"{\"networkName\":\"Local\",\"networkPlacement\":\"p1\",\"adUnitId\":\"unit\",\"revenue\":0.01}"}})",
              R"({"event":"ad_failed_Local_p1","params":{"AdInfo":"{\"networkName\":\"Local\",\"networkPlacement\":\"p1\",\"adUnitId\":\"unit\",\"revenue\":0.01}"}})"}},
    SendCase{"CampaignOffer", [] { AM::LimitedOfferPurchase(CampaignOffer(), "Large", ThreeRewards()); },
             {R"({"event":"ProgressFomoPurchase","params":{"Faction":"None","Kingdom":"2Hard","Stage":7,"Free":false,"Size":"Large","Choice_1_Type":"Blood","Choice_2_Type":"MinionCard,12","Choice_3_Type":"None"}})"}},
    SendCase{"TombOfferFailed", [] { AM::LimitedOfferFailed(TombOffer(), "Small", {}); },
             {R"({"event":"ProgressFomoFailed","params":{"Faction":"Skeletal","Kingdom":"0,None","Stage":3,"Free":true,"Size":"Small"}})"}},
    SendCase{"Silent", [] {
                 // These reports share one case and one check at the end, so a failure shows the
                 // unexpected line but not directly which call wrote it.
                 AM::RequestRewardedAd("unit"); AM::PressedSettings(); AM::PressedSoMe("Discord");
                 AM::SpentCurrency("Blood", 1); AM::LevelStarted(1, 0, 0); AM::LevelComplete(1, 0, 0);
                 AM::LevelFail(1, 0, 0); AM::RankUp(GeneratorType::Zombie, 2);
                 AM::HandleUnhandledException({"std::runtime_error", "boom", "Tile", "/Canvas"}); },
             {}}),
    [](const auto& p) { return p.param.name; });
// clang-format on

TEST_F(EngineAnalyticsTest, AFailedSaveSendsHowManySavesWaited) {
    // Saves still queued from setting up would be counted in the event, so the queue is emptied
    // before the two reports below.
    DataManager::DiscardQueue();
    // Each of the two reports asks for a save, but under the same key, so the second joins the
    // first and the expected Info is 1, not 2.
    AnalyticsManager::GainedBlood(1);
    AnalyticsManager::FreeGiftCollected();  // the same key: still one pending save
    Lines();
    hub->OnQuit();
    const Strings lines = Lines();
    // Calling back() on an empty vector is undefined, so the test stops here if nothing was
    // written. Only the last line is compared, because the reports above may have written events
    // of their own.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), R"({"event":"SaveFailed","params":{"Info":1}})");
}

TEST_F(EngineAnalyticsTest, ARefusedSendIsLoggedOnlyWhileDebuggingIsOn) {
    // The name is one character over the limit of 100, the shortest that is refused for its
    // length.
    const std::string longName(101, 'x');
    AnalyticsManager::Event(longName);
    // The first send ran with the flag at its starting value and must be logged; the second,
    // identical but for the flag, must not. Together they give the single message counted below.
    hub->debugFailedAnalytics = false;
    AnalyticsManager::Event(longName);
    int logged = 0;
    // The comparison yields a bool, which adds one to the count for each log line that contains
    // the message.
    for (const std::string& line : LogTexts())
        logged += line.find("Analytics failed with result NameTooLong") != std::string::npos;
    EXPECT_EQ(logged, 1);
    EXPECT_TRUE(Lines().empty()) << "refused, not cut";
}

// An empty optional stands for an event sent without a map, which is not the same as one sent with
// an empty map.
struct LimitCase {
    std::string name;
    std::string event;
    std::optional<AnalyticsService::Params> params;
    AnalyticsResult result;
};
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

// The limits belong to the service itself, so these tests derive from the save fixture directly
// and run without a hub, a scene or a back end.
class AnalyticsLimitTest : public SaveStoreTest, public ::testing::WithParamInterface<LimitCase> {};

// Builds n parameters named p0, p1 and so on. The names differ, so none overwrites another and the
// count is exactly n, while each value is valueLength characters long.
AnalyticsService::Params Many(size_t n, size_t valueLength = 1) {
    // Starting from an explicit object means that even a count of zero would give an object.
    AnalyticsService::Params p = AnalyticsService::Params::object();
    for (size_t i = 0; i < n; ++i) p["p" + std::to_string(i)] = std::string(valueLength, 'v');
    return p;
}

TEST_P(AnalyticsLimitTest, EventsOverTheLimitsAreRefusedByName) {
    // A separate service in the test's own folder, so what other tests sent through the shared
    // engine service cannot affect the file check.
    AnalyticsService s("engine", dir / "Analytics");
    EXPECT_EQ(s.Send(GetParam().event, GetParam().params), GetParam().result);
    // The file must appear only when the event is accepted: neither creating the service nor a
    // refused send may leave one behind. The cases sit on the edges: 100 characters of name, 32
    // parameters and 2048 characters of value pass together, while 101, 33 and 2049 are each
    // refused with their own result.
    EXPECT_EQ(std::filesystem::exists(s.File()), GetParam().result == AnalyticsResult::Ok);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Limits, AnalyticsLimitTest, ::testing::Values(
    LimitCase{"AtEveryLimit", std::string(100, 'e'), Many(32, 2048), AnalyticsResult::Ok},
    LimitCase{"EmptyName", "", std::nullopt, AnalyticsResult::NameEmpty},
    LimitCase{"LongName", std::string(101, 'e'), std::nullopt, AnalyticsResult::NameTooLong},
    LimitCase{"ManyParameters", "e", Many(33), AnalyticsResult::TooManyParameters},
    LimitCase{"LongParameterName", "e", AnalyticsService::Params{{std::string(65, 'k'), 1}},
              AnalyticsResult::ParameterNameTooLong},
    LimitCase{"LongValue", "e", Many(1, 2049), AnalyticsResult::ValueTooLong}),
    [](const auto& p) { return p.param.name; });
// clang-format on

TEST_F(SaveStoreTest, AnalyticsFilesRotateBySize) {
    // Only the file size is lowered; the other limits keep their defaults, so these short events
    // are accepted.
    AnalyticsService::Limits limits;
    limits.maxFileBytes = 100;
    AnalyticsService s("design", dir / "Analytics", limits);
    // Each line, such as {"event":"event_0","params":null}, is 33 characters plus the line end.
    // Six of them come to about 204 bytes, twice the limit of 100, so the file has to rotate at
    // least once.
    for (int i = 0; i < 6; ++i)
        ASSERT_EQ(s.Send("event_" + std::to_string(i), std::nullopt), AnalyticsResult::Ok);
    EXPECT_TRUE(std::filesystem::exists(dir / "Analytics" / "design.1.jsonl"));
    // The limit may be passed by the line that reaches it, so the check allows 40 bytes more,
    // enough for one line of about 34. A file that never rotated would hold some 204 bytes and
    // fail.
    EXPECT_LE(std::filesystem::file_size(s.File()), 100u + 40u);
}

}  // namespace
}  // namespace dusk::test
