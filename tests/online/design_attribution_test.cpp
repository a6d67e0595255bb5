// The design-event and attribution back ends: when each switches on from its remote value,
// each hub report to the JSON line its service writes, exact business amounts, and keys that
// never reach a log or a line.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/config/ServiceKeys.h"
#include "engine/Scenes.h"
#include "online/AnalyticsManager.h"
#include "online/AppsFlyerAnalyticsManager.h"
#include "online/AppsFlyerWrapper.h"
#include "online/GameAnalyticsManager.h"
#include "online/ScaleN3tworkAnalyticsManager.h"
#include "platform/analytics/AttributionService.h"
#include "platform/analytics/DesignEventService.h"
#include "tests/core/SaveStoreTest.h"
#include "tests/support/FixedRemoteConfig.h"
#include "tests/support/RecordingAnalytics.h"

namespace dusk::test {
namespace {

using idle_analytics::AppsFlyerAnalyticsManager;
using idle_analytics::AppsFlyerWrapper;
using idle_analytics::GameAnalyticsManager;
using Strings = std::vector<std::string>;

// A file that was never created leaves the stream failed, so the loop does not run and the result
// is empty. The tests read that as "nothing was written", which is why a missing file is not an
// error here.
Strings Lines(const std::filesystem::path& file) {
    Strings out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The price arrives as text and goes straight into Decimal::Parse, so a test's "4.99" never passes
// through a binary double on its way to the business amount.
platform::StoreProduct Product(const char* price) {
    platform::StoreProduct p;
    p.id = "com.quillmoss.duskbinder.remove_ads";
    p.type = platform::ProductType::NonConsumable;
    p.title = "Remove Ads";
    p.price = platform::Decimal::Parse(price);
    p.isoCurrency = "EUR";
    return p;
}

// SetUp stops after starting the hub, because each test has its own remote values. A test
// therefore calls Start before it touches design, wrapper or attribution, which are null until
// then.
class BackEndTest : public SaveStoreTest {
  protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        Store().Load();
        LoadEmptyScene();
        hub = &RecordingAnalytics::StartHub();
    }
    // The back ends on the hub's object, over the remote values `remote`.
    void Start(const std::string& remote, const std::string& sceneDevKey = "scene-dev-key") {
        // The remote values go in before any back end exists, so the components created below find
        // this test's values and not those of an earlier one.
        FixedRemoteConfig::Use(remote);
        engine::SceneObject& o = hub->object();
        design = &o.AddComponent<GameAnalyticsManager>();
        engine::SceneObject& w = engine::Scenes::Active()->CreateObject("AppsFlyer");
        // The object stays inactive while the key and app id are filled in. Activating it first
        // would wake the wrapper with empty fields, and the case that keeps the scene's values
        // would have nothing to keep.
        w.SetActive(false);
        wrapper = &w.AddComponent<AppsFlyerWrapper>();
        wrapper->devKey = sceneDevKey;
        wrapper->appID = "scene-app";
        w.SetActive(true);
        // The manager joins the object after the wrapper is active, and one frame then runs so
        // that both back ends have started before a test sends its first report.
        attribution = &w.AddComponent<AppsFlyerAnalyticsManager>();
        RunFrames(1);
    }
    // The whole file is read again on each call. Tests compare the full list, so a line left from
    // an earlier test would make them fail.
    static Strings DesignLines() {
        return Lines(platform::DesignEventService::Instance().sink().File());
    }
    static Strings AttributionLines() {
        return Lines(platform::AttributionService::Instance().sink().File());
    }

    // These point at components held by the scene's objects. The fixture does not own them and
    // must not delete them.
    AnalyticsManager* hub = nullptr;
    GameAnalyticsManager* design = nullptr;
    AppsFlyerWrapper* wrapper = nullptr;
    AppsFlyerAnalyticsManager* attribution = nullptr;
};

// The flag active is the expected state of both the manager and the service behind it. The flag
// builtInKeys says that the parsed config must carry the keys from ServiceKeys, which can hold
// even while the back end is off, as in the Absent case.
struct DesignSwitchCase {
    const char* name;
    const char* remote;
    bool active;
    bool builtInKeys;
};
// GoogleTest finds this overload through the argument's namespace and prints the case name in a
// failure instead of the raw bytes of the struct.
void PrintTo(const DesignSwitchCase& c, std::ostream* os) { *os << c.name; }
class DesignSwitch : public BackEndTest, public ::testing::WithParamInterface<DesignSwitchCase> {};

TEST_P(DesignSwitch, IsOnOnlyWhenSwitchedOnWithBothKeys) {
    Start(GetParam().remote);
    EXPECT_EQ(design->Active(), GetParam().active);
    EXPECT_EQ(platform::DesignEventService::Instance().IsInitialized(), GetParam().active);
    if (GetParam().builtInKeys) {
        // The assertion ends the test when there is no config, since the next two lines
        // dereference it.
        ASSERT_TRUE(design->config);
        EXPECT_EQ(design->config->AndroidGame, ServiceKeys::Get().designGameKey);
        EXPECT_EQ(design->config->AndroidSecret, ServiceKeys::Get().designSecretKey);
    }
    // One report is enough to tell the states apart: an active back end writes exactly one line
    // for it, an inactive one writes none.
    AnalyticsManager::BeginRewardedAd("2x Income");
    EXPECT_EQ(DesignLines().size(), GetParam().active ? 1u : 0u);
}

// Keys left out of the remote value fall back to the built-in ones, so OnWithoutKeys is on. A
// value of the wrong type, here a list where a boolean belongs, ends switched off and does not
// fall back. The case names become test name suffixes, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Remote, DesignSwitch,
    ::testing::Values(
        DesignSwitchCase{"Absent", "{}", false, true},
        DesignSwitchCase{"OnWithoutKeys", R"({"GameAnalytics": {"enabled": true}})", true, true},
        DesignSwitchCase{"OnWithAnEmptyGameKey",
                         R"({"GameAnalytics": {"enabled": true, "AndroidGame": ""}})", false,
                         false},
        DesignSwitchCase{"Unreadable", R"({"GameAnalytics": {"enabled": [true]}})", false, false}),
    [](const auto& p) { return std::string(p.param.name); });

// The report is stored as a function because the cases are built when the tests are registered,
// long before a hub exists. It runs inside the test body, after Start.
struct LineCase {
    std::string name;
    std::function<void()> report;
    Strings design, attribution;
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }
class BackEndLines : public BackEndTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(BackEndLines, EachReportWritesItsEvent) {
    // Both back ends are switched on for every case, so an empty expected list means that the back
    // end ignores the report, not that it was off.
    Start(R"({"GameAnalytics": {"enabled": true},
              "AppsFlyer": {"android": {"devKey": "remote-dev-key", "appID": "app"}}})");
    GetParam().report();
    EXPECT_EQ(DesignLines(), GetParam().design);
    EXPECT_EQ(AttributionLines(), GetParam().attribution);
}

// Lines are compared as text, so the order of the parameters counts too. In FirstPurchase the
// adjacent literals join into one expected line; a comma between them would turn it into several.
// Its price of 4.99 appears as the whole number 499.
INSTANTIATE_TEST_SUITE_P(
    Reports, BackEndLines,
    ::testing::Values(
        LineCase{"BeginRewardedAd",
                 [] { AnalyticsManager::BeginRewardedAd("2x Income"); },
                 {R"({"event":"design","params":{"eventId":"BeginRewardedAd:2x Income"}})"},
                 {R"({"event":"rv_begin","params":{"placement":"2x Income"}})"}},
        LineCase{"PlainEvent",
                 [] { AnalyticsManager::Event("Tutorial:Battle:Done"); },
                 {R"({"event":"design","params":{"eventId":"Tutorial:Battle:Done"}})"},
                 {}},
        LineCase{"FinishedRewardedAd",
                 [] { AnalyticsManager::FinishedRewardedAd("Respawn"); },
                 {R"({"event":"design","params":{"eventId":"FinishedRewardedAd:Respawn"}})"},
                 {R"({"event":"rv_finish","params":{"placement":"Respawn"}})"}},
        LineCase{"Timer",
                 [] { AnalyticsManager::Instance()->Timer(3, 2); },
                 {},
                 {R"({"event":"timer","params":{"time":"3","session":"2"}})"}},
        LineCase{"WaveProgression",
                 [] { AnalyticsManager::WaveProgression(12); },
                 {},
                 {R"({"event":"progress","params":{"wave":"12"}})"}},
        LineCase{"FirstPurchase",
                 [] { AnalyticsManager::ShopItemBoughtWithMoney(Product("4.99")); },
                 {R"({"event":"business","params":{"currency":"EUR","amount":499,)"
                  R"("itemType":"NonConsumable","itemId":"com.quillmoss.duskbinder.remove_ads",)"
                  R"("cartType":"vcCartType"}})"},
                 {R"({"event":"unique_pu","params":{"":""}})"}},
        LineCase{"OthersSendNothing",
                 [] {
                     // Three reports run in a row and both files must still be empty, so a line
                     // from any one of them fails the case.
                     AnalyticsManager::LevelStarted(1, 1, 0);
                     AnalyticsManager::SummonCharge();
                     AnalyticsManager::RequestRewardedAd("unit");
                 },
                 {},
                 {}}),
    [](const auto& p) { return p.param.name; });

// The calls go to each back end directly, so the hub's forwarding plays no part. The remote value
// has a developer key but no app id, which is enough for attribution to send.
TEST_F(BackEndTest, AFailedAdIsADesignAndAnAttributionEvent) {
    Start(R"({"GameAnalytics": {"enabled": true}, "AppsFlyer": {"android": {"devKey": "k"}}})");
    design->FailedRewardedAd("tombs");
    attribution->FailedRewardedAd("tombs");
    EXPECT_EQ(DesignLines(),
              Strings{R"({"event":"design","params":{"eventId":"FailedRewardedAd:tombs"}})"});
    EXPECT_EQ(AttributionLines(), Strings{R"({"event":"rv_fail","params":{"placement":"tombs"}})"});
}

// The price stays text so that the test can parse it exactly; amount is the same price in
// hundredths.
struct AmountCase {
    const char* price;
    int64_t amount;
};
void PrintTo(const AmountCase& c, std::ostream* os) { *os << c.price << " -> " << c.amount; }
class BusinessAmount : public ::testing::TestWithParam<AmountCase> {};

// Binary floating point would break this: 0.29 times 100 gives 28.999..., which cuts to 28, while
// the decimal gives 29. Digits past the hundredths are dropped, not rounded, so 1.999 becomes 199
// and not 200. No hub or scene is needed, as Hundredths is static.
TEST_P(BusinessAmount, IsTheExactPriceInHundredthsCutTowardZero) {
    EXPECT_EQ(GameAnalyticsManager::Hundredths(platform::Decimal::Parse(GetParam().price)),
              GetParam().amount);
}

// No name function is given, so the cases are numbered; prices contain dots and minus signs, which
// test names may not.
INSTANTIATE_TEST_SUITE_P(Prices, BusinessAmount,
                         ::testing::Values(AmountCase{"4.99", 499}, AmountCase{"0.29", 29},
                                           AmountCase{"12.50", 1250}, AmountCase{"3", 300},
                                           AmountCase{"1.999", 199}, AmountCase{"-0.29", -29}));

// appId is compared only in cases where enabled is true, so its value in the other rows has no
// effect.
struct AttributionSwitchCase {
    const char* name;
    const char* remote;
    bool enabled;
    const char* appId;
};
void PrintTo(const AttributionSwitchCase& c, std::ostream* os) { *os << c.name; }
class AttributionSwitch : public BackEndTest,
                          public ::testing::WithParamInterface<AttributionSwitchCase> {};

// Start puts a developer key into the scene's wrapper in every case, yet Absent must be off. A key
// from the scene is thus not enough by itself when the remote values can be read but have no
// section for it.
TEST_P(AttributionSwitch, IsOnExactlyWithADeveloperKey) {
    Start(GetParam().remote);
    EXPECT_EQ(AppsFlyerWrapper::enabled(), GetParam().enabled);
    EXPECT_EQ(platform::AttributionService::Instance().IsStarted(), GetParam().enabled);
    AnalyticsManager::BeginRewardedAd("2x Income");
    EXPECT_EQ(AttributionLines().size(), GetParam().enabled ? 1u : 0u);
    if (GetParam().enabled) {
        EXPECT_EQ(platform::AttributionService::Instance().AppId(), GetParam().appId);
    }
}

// UnreadableKeepsTheScenes has a number where an object belongs. The scene's key and app id then
// stay in force, so attribution is on with "scene-app". This is the opposite of the design back
// end, which an unreadable value leaves off.
INSTANTIATE_TEST_SUITE_P(
    Remote, AttributionSwitch,
    ::testing::Values(AttributionSwitchCase{"Absent", "{}", false, ""},
                      AttributionSwitchCase{
                          "EmptyDeveloperKey",
                          R"({"AppsFlyer": {"android": {"devKey": "", "appID": "a"}}})", false, ""},
                      AttributionSwitchCase{
                          "RemoteKey",
                          R"({"AppsFlyer": {"android": {"devKey": "k", "appID": "a",
                                                            "debug": true}}})",
                          true, "a"},
                      AttributionSwitchCase{"UnreadableKeepsTheScenes",
                                            R"({"AppsFlyer": {"android": 5}})", true, "scene-app"}),
    [](const auto& p) { return std::string(p.param.name); });

// The design section is unreadable and has a secret beside the bad value, so a log message that
// quoted the rejected text would be caught. Attribution runs with a remote key, which covers its
// lines as well.
TEST_F(BackEndTest, NoKeyReachesTheLogOrTheLines) {
    Start(R"({"GameAnalytics": {"enabled": [1], "AndroidSecret": "remote-secret"},
              "AppsFlyer": {"android": {"devKey": "remote-dev-key"}}})");
    AnalyticsManager::BeginRewardedAd("2x Income");
    AnalyticsManager::ShopItemBoughtWithMoney(Product("0.29"));
    // The log is collected after both reports, so messages from starting up and from sending are
    // searched together with the written lines.
    Strings all = LogTexts();
    for (const Strings& lines : {DesignLines(), AttributionLines()})
        all.insert(all.end(), lines.begin(), lines.end());
    // Each line is searched for each key. The literals are wrapped in std::string because a braced
    // list in a range-for needs a single element type. An empty key would be found at position 0
    // of any line, so the built-in keys must not be empty for this test to pass.
    for (const std::string& line : all)
        for (const std::string& key :
             {ServiceKeys::Get().designGameKey, ServiceKeys::Get().designSecretKey,
              std::string("remote-secret"), std::string("remote-dev-key")})
            EXPECT_EQ(line.find(key), std::string::npos) << line;
}

// Start is not called, and the fields are checked right after the component is added, without
// running a frame.
TEST_F(BackEndTest, TheAcquisitionServiceHoldsItsSettingsAndDoesNothingElse) {
    auto& m = hub->object().AddComponent<idle_analytics::ScaleN3tworkAnalyticsManager>();
    EXPECT_EQ(m.apiKey, ServiceKeys::Get().acquisitionApiKey);
    EXPECT_EQ(m.applicationId, "com.quillmoss.duskbinder");
    EXPECT_FALSE(m.isConfigured);
}

}  // namespace
}  // namespace dusk::test
