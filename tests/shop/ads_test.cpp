// Rewarded ads over the local ad network: readiness and the hourly cap, the load back-off, the
// pause and its safety, the unanswered-ad stack across a restart, closes without a reward, the
// remote values and the sign on ad buttons.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/config/ServiceKeys.h"
#include "core/settings/SettingsManager.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "online/AdsManager.h"
#include "online/AdsSaveFile.h"
#include "online/AnalyticsTimerService.h"
#include "online/AppLovinAdsManager.h"
#include "platform/ads/LocalAdNetwork.h"
#include "shop/AdsLoading.h"
#include "tests/core/SaveStoreTest.h"
#include "tests/support/FixedRemoteConfig.h"
#include "tests/support/RecordingAnalytics.h"

namespace dusk::test {
namespace {

using Strings = std::vector<std::string>;
using namespace std::chrono;

// Builds UTC seconds since the epoch on one fixed day, the unit AdTimestamps holds, so a stored
// entry compares directly with At(10, 0).
int64_t At(int hour, int minute, int second = 0) {
    return duration_cast<seconds>(sys_days{2026y / June / 3}.time_since_epoch()).count() +
           hour * 3600 + minute * 60 + second;
}

// A feature following the calling protocol: listeners around its own ad, removed in either
// callback.
struct Feature {
    std::string placement;
    int finished = 0, failed = 0;
    // Both handlers are bound to this object's address, so a Feature has to stay where it was
    // built; a copy would carry handlers that still point at the first one.
    AdsManager::Handler onFinished{this, &Feature::Finished};
    AdsManager::Handler onFailed{this, &Feature::Failed};

    explicit Feature(std::string p) : placement(std::move(p)) {}
    // Covers an ad that got neither callback, as when the game ends while it plays: without this
    // the manager would keep handlers into a destroyed local.
    ~Feature() { AdsManager::RemoveListeners(onFinished, onFailed); }
    void Show() {
        // Listeners go on before the ad is asked for, so an answer raised inside the call would
        // still reach this feature.
        AdsManager::AddListeners(onFinished, onFailed);
        AdsManager::ShowRewardedAd(placement);
    }
    void Finished() {
        // Both come off whichever callback ran. The one left behind would answer for the next
        // feature's ad.
        AdsManager::RemoveListeners(onFinished, onFailed);
        ++finished;
    }
    void Failed() {
        AdsManager::RemoveListeners(onFinished, onFailed);
        ++failed;
    }
};

class AdsTest : public SaveStoreTest {
  protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        // The clock is set before Start so the manager already sees 10:00 when its first frames
        // run.
        AdsManager::SetCurrentTimeForTests(At(10, 0));
        Start();
    }
    void TearDown() override {
        // The recorder goes before the base class takes down what the test stands on; Start and
        // Restart drop it first for the same reason.
        analytics.reset();
        SaveStoreTest::TearDown();
    }
    // A start of the game: hub, recorder, back end and manager; ads load at once and play 5 s.
    void Start(const std::string& remote = "{}") {
        analytics.reset();
        // Remote values and the loaded save have to be in place before the components below are
        // created, since AdsRemote expects the limit and ad unit to be settled by the end of
        // Start.
        FixedRemoteConfig::Use(remote);
        Store().Load();
        LoadEmptyScene();
        // The hub is ready, and ad requests are reported, once the session timer is.
        engine::Scenes::Active()
            ->CreateObject("Timer")
            .AddComponent<idle_analytics::AnalyticsTimerService>();
        RecordingAnalytics::StartHub();
        analytics = std::make_unique<RecordingAnalytics>();
        // Set before the back end exists, so its first load already takes no time.
        Network().settings.loadSeconds = 0;
        engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Ads");
        backend = &o.AddComponent<AppLovinAdsManager>();
        ads = &o.AddComponent<AdsManager>();
        // Called by hand once both components are on the object. The two frames after it let the
        // first ad load, which is why tests can assert readiness straight after SetUp.
        ads->ChooseBackend();
        RunFrames(2);
    }
    void Restart(const std::string& remote = "{}") {
        Pump();
        analytics.reset();
        SaveStoreTest::Restart();
        // Puts the new run back at 10:00, so entries saved by the earlier run are judged at the
        // time they were made unless a test moves the clock.
        AdsManager::SetCurrentTimeForTests(At(10, 0));
        Start(remote);
    }
    static platform::LocalAdNetwork& Network() { return *platform::LocalAdNetwork::Installed(); }
    // Plays the ad that `f` shows to its end and closes it.
    static void Watch(Feature& f) {
        f.Show();
        RunFrames(1);
        // With 5 s ads this is 301 frames at 60 a second, one past the end, so the reward has been
        // earned when Close comes. Closing sooner would make it a failed ad.
        RunFrames(static_cast<int>(Network().settings.playSeconds * 60) + 1);
        Network().Close();
        RunFrames(2);
    }

    // Both components sit on the scene object "Ads", which owns them. Each Start replaces these
    // pointers, so don't keep a copy across Restart.
    AdsManager* ads = nullptr;
    AppLovinAdsManager* backend = nullptr;
    std::unique_ptr<RecordingAnalytics> analytics;
};

TEST_F(AdsTest, AWatchedAdPaysOnceFreezesTheGameMeanwhileAndIsCountedAndReported) {
    ASSERT_TRUE(AdsManager::IsReady());
    Feature f("2x Income");
    f.Show();
    RunFrames(1);
    EXPECT_TRUE(Network().Playing());
    EXPECT_FLOAT_EQ(engine::Time::scale(), 0) << "frozen while the ad plays";
    EXPECT_FALSE(AdsManager::IsReady());
    // The ad plays to its end while the time scale is 0, so its length can't be measured in scaled
    // game time.
    RunFrames(5 * 60 + 1);
    Network().Close();
    RunFrames(1);
    EXPECT_EQ(f.finished, 1);
    EXPECT_EQ(f.failed, 0);
    EXPECT_FLOAT_EQ(engine::Time::scale(), 1);
    EXPECT_EQ(ads->SaveData().AdTimestamps, std::vector<int64_t>{At(10, 0)});
    // A paid ad is taken off both records: the saved stack of unanswered ads and the back end's
    // queue of placements.
    EXPECT_TRUE(ads->SaveData().AdInfoStack.empty());
    EXPECT_TRUE(backend->QueuedPlacements.empty());
    EXPECT_EQ(analytics->Args("BeginRewardedAd"), Strings{"2x Income"});
    EXPECT_EQ(analytics->Args("FinishedRewardedAd"), Strings{"2x Income"});
    RunFrames(2);
    EXPECT_TRUE(AdsManager::IsReady()) << "the next ad loaded after the close";
}

// Three ads finished at 10:00, 10:20 and 10:40 under a cap of 3: an entry exactly an hour old
// still counts.
struct CapCase {
    const char* name;
    int64_t now;
    bool ready;
};
// Lets GoogleTest print the case name in a failure instead of the raw bytes of the struct.
void PrintTo(const CapCase& c, std::ostream* os) { *os << c.name; }
class AdsCap : public AdsTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(AdsCap, HoldsForAnHourAfterTheFirstAd) {
    // Written straight to the running manager, in place of the limit it took from the remote
    // values.
    ads->adLimit = 3;
    for (int64_t t : {At(10, 0), At(10, 20), At(10, 40)}) {
        AdsManager::SetCurrentTimeForTests(t);
        Feature f("Respawn");
        Watch(f);
        ASSERT_EQ(f.finished, 1);
    }
    AdsManager::SetCurrentTimeForTests(GetParam().now);
    RunFrames(1);
    EXPECT_EQ(AdsManager::IsReady(), GetParam().ready);
}

// At 11:00:00 the 10:00 ad is 3600 s old and still makes three of three. At 11:00:01 it is 3601 s
// old and drops out, leaving two under the cap of 3.
INSTANTIATE_TEST_SUITE_P(Clock, AdsCap,
                         ::testing::Values(CapCase{"AfterTheThird", At(10, 41), false},
                                           CapCase{"AtElevenSharp", At(11, 0), false},
                                           CapCase{"ASecondAfterEleven", At(11, 0, 1), true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(AdsTest, AdsSwitchedOffAreNeverReady) {
    ASSERT_TRUE(AdsManager::IsReady());
    SettingsManager::SetAdsDisabled(true);
    EXPECT_FALSE(AdsManager::IsReady());
    EXPECT_TRUE(Network().AgeRestricted()) << "the settings change reached the network";
    // The setting is static and would outlast this test, so it is switched back on here.
    SettingsManager::SetAdsDisabled(false);
}

TEST_F(AdsTest, FailedLoadsRetryAfterADoublingDelayCappedAt64AndASuccessResetsIt) {
    EXPECT_EQ(backend->retryAttempt, 0);
    std::vector<double> failedAt;
    platform::AdMediation& sdk = Network();
    // The lambda writes to the local vector by reference, so it is removed below before the vector
    // goes out of scope.
    auto h = sdk.RewardedAdLoadFailed.AddLambda(
        [&](const std::string&, const platform::MediationError&) {
            failedAt.push_back(engine::Time::time());
        });
    // The ad loaded in SetUp is not affected: Watch can still play it, and the eight failures fall
    // on the loads that follow.
    Network().FailNextLoads(8);
    Feature f("tombs");
    Watch(f);  // its close starts the next load, which fails
    // 800 frames of 0.25 s make 200 s. The seven gaps add up to 190 s, so the eighth failure fits
    // in and the ninth load, 64 s later, does not.
    RunFrames(static_cast<int>(200 / 0.25), 0.25);
    sdk.RewardedAdLoadFailed.Remove(h);
    ASSERT_EQ(failedAt.size(), 8u);
    std::vector<double> gaps;
    for (size_t i = 1; i < failedAt.size(); ++i) gaps.push_back(failedAt[i] - failedAt[i - 1]);
    const std::vector<double> expected{2, 4, 8, 16, 32, 64, 64};
    // Retries can only fire on a frame, and frames are 0.25 s apart here, so each gap may be off
    // by about one step.
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(gaps[i], expected[i], 0.3) << i;
    // The ninth load is due about 254 s after the first failure; these 70 s carry the run to about
    // 270 s.
    RunFrames(static_cast<int>(70 / 0.25), 0.25);
    EXPECT_EQ(backend->retryAttempt, 0) << "the ninth load succeeded";
    EXPECT_TRUE(AdsManager::IsReady());
    // Eight failures reported a request each, and the successful ones too.
    EXPECT_GE(analytics->Args("RequestRewardedAd").size(), 9u);
}

// Attempts count from 1: attempt 1 waits 2 s, attempt 6 reaches 64 s, and attempt 7, which would
// double to 128, stays at 64.
TEST(AdsBackoff, DoublesFromTwoUpTo64) {
    const std::vector<double> expected{2, 4, 8, 16, 32, 64, 64, 64};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(AppLovinAdsManager::BackoffSeconds(static_cast<int>(i) + 1), expected[i]);
}

TEST_F(AdsTest, AFailedDisplayRunsTheFailedCallbackAndDoesNotCount) {
    Network().FailNextDisplays(1);
    Feature f("Stat Reroll");
    f.Show();
    RunFrames(2);
    EXPECT_EQ(f.failed, 1);
    EXPECT_EQ(f.finished, 0);
    // No timestamp is stored, so a display that failed doesn't use up a place under the hourly
    // cap.
    EXPECT_TRUE(ads->SaveData().AdTimestamps.empty());
    EXPECT_TRUE(analytics->Args("FinishedRewardedAd").empty());
    EXPECT_TRUE(backend->QueuedPlacements.empty());
    EXPECT_FLOAT_EQ(engine::Time::scale(), 1);
}

TEST_F(AdsTest, ACloseBeforeTheEndFailsTheAdAndTheNextFeaturesAdPaysOnlyItself) {
    Feature early("Endless Chest");
    early.Show();
    // One second into a five-second ad, so the close comes before any reward.
    RunFrames(60);
    Network().Close();
    RunFrames(2);
    EXPECT_EQ(early.failed, 1);
    EXPECT_EQ(early.finished, 0);
    EXPECT_TRUE(backend->QueuedPlacements.empty()) << "its placement was taken off";
    EXPECT_FLOAT_EQ(engine::Time::scale(), 1);

    Feature next("Respawn");
    // The first feature is still alive here. Had its listeners stayed registered, this reward
    // would raise its count as well.
    Watch(next);
    EXPECT_EQ(next.finished, 1);
    EXPECT_EQ(early.finished, 0) << "stale listeners would have been paid";
    EXPECT_EQ(analytics->Args("FinishedRewardedAd"), Strings{"Respawn"});
}

TEST_F(AdsTest, ASecondShowReportsTheUnpaidFirstAdBeforeStackingItsOwn) {
    Feature first("Respawn"), second("tombs");
    first.Show();
    RunFrames(30);
    Network().Close();
    RunFrames(2);
    // The failed callback has already run, yet the saved entry stays. It is reported and removed
    // only when the next ad is shown.
    ASSERT_EQ(ads->SaveData().AdInfoStack.size(), 1u);
    EXPECT_TRUE(analytics->Args("AdFailed").empty());
    second.Show();
    // Read before another frame runs, which shows the report is made inside the Show call itself.
    const Strings failed = analytics->Args("AdFailed");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_NE(failed[0].find("\"networkName\":\"Local\""), std::string::npos) << failed[0];
    // Still one entry, but a different one: the first ad's was taken off and the second's put on.
    EXPECT_EQ(ads->SaveData().AdInfoStack.size(), 1u);
}

TEST_F(AdsTest, AnAdCutOffByTheEndOfTheGameIsReportedWhenTheNextRunShowsOne) {
    Feature f("2x Income");
    f.Show();
    RunFrames(10);
    ASSERT_TRUE(Network().Playing());
    // The ad is still playing, so no callback has come. Its entry has to reach the save when the
    // ad is shown, not when it closes.
    Restart();
    ASSERT_EQ(ads->SaveData().AdInfoStack.size(), 1u);
    EXPECT_FLOAT_EQ(engine::Time::scale(), 1);
    Feature g("2x Income");
    Watch(g);
    EXPECT_EQ(g.finished, 1);
    EXPECT_EQ(analytics->Args("AdFailed").size(), 1u);
    // Two entries leave by different ways: the old one when it is reported as failed, the new one
    // when its reward arrives.
    EXPECT_TRUE(ads->SaveData().AdInfoStack.empty());
}

TEST_F(AdsTest, ALostCloseReleasesTheGameAfterSixtySeconds) {
    Feature f("Respawn");
    f.Show();
    RunFrames(1);
    ASSERT_TRUE(ads->isPaused);
    // The limit follows this clock and not the frames run: exactly 60 s after the start the game
    // is still held, and at 61 s it is released.
    AdsManager::SetCurrentTimeForTests(At(10, 1));
    RunFrames(1);
    EXPECT_FLOAT_EQ(engine::Time::scale(), 0) << "60 s is not later than the limit";
    AdsManager::SetCurrentTimeForTests(At(10, 1, 1));
    RunFrames(1);
    EXPECT_FALSE(ads->isPaused);
    EXPECT_FLOAT_EQ(engine::Time::scale(), 1);
}

TEST_F(AdsTest, ARewardWithNothingQueuedPaysWithoutAPlacement) {
    Feature f("Respawn");
    AdsManager::AddListeners(f.onFinished, f.onFailed);
    // The reward is raised on the network directly, with no Show before it, so the back end has no
    // queued placement to take. The listeners must be paid all the same.
    Network().RewardedAdReceivedReward.Raise("unit", platform::MediationReward{}, {});
    EXPECT_EQ(f.finished, 1);
    EXPECT_EQ(analytics->Args("FinishedRewardedAd"), Strings{""});
}

TEST_F(AdsTest, WithoutAManagerNoAdIsShownAndNoCallbackRuns) {
    // DestroyNow acts at once, so the next line already sees no manager. The back end sits on the
    // same object, so neither fixture pointer may be used after this.
    engine::Engine::DestroyNow(ads->object());
    EXPECT_FALSE(AdsManager::IsReady());
    Feature f("Respawn");
    f.Show();
    RunFrames(2);
    EXPECT_EQ(f.finished + f.failed, 0);
    EXPECT_TRUE(analytics->Args("BeginRewardedAd").empty());
}

// The remote values: absent fields keep the built-in ones; a text that does not read keeps
// them all.
struct RemoteCase {
    const char* name;
    const char* remote;
    int limit;
    bool builtInUnit;
};
void PrintTo(const RemoteCase& c, std::ostream* os) { *os << c.name; }
class AdsRemote : public AdsTest, public ::testing::WithParamInterface<RemoteCase> {};

TEST_P(AdsRemote, SetTheCapAndTheAdUnit) {
    // SetUp has already started the game with empty remote values, so the case's text needs a
    // fresh start to be read.
    Restart(GetParam().remote);
    EXPECT_EQ(ads->adLimit, GetParam().limit);
    EXPECT_EQ(backend->placementId == ServiceKeys::Get().adUnitId, GetParam().builtInUnit);
    EXPECT_TRUE(backend->HasSdkKey());
    EXPECT_TRUE(Network().KeySet());
    // Neither the built-in SDK key nor the remote one may appear in a log line, including when the
    // remote text fails to read.
    for (const std::string& line : LogTexts()) {
        EXPECT_EQ(line.find(ServiceKeys::Get().adSdkKey), std::string::npos) << line;
        EXPECT_EQ(line.find("remote-sdk-key"), std::string::npos) << line;
    }
}

// In the last case the limit is a word and the key a list, so neither has the expected type: the
// cap stays 10 and the built-in unit stays in use.
INSTANTIATE_TEST_SUITE_P(
    Values, AdsRemote,
    ::testing::Values(RemoteCase{"Absent", "{}", 10, true},
                      RemoteCase{"LimitAndUnit",
                                 R"({"Ad Network": {"limit": 3, "android": "applovin"},
                                     "AppLovin": {"placementIdAndroid": "remoteunit000001",
                                                  "sdkKey": "remote-sdk-key"}})",
                                 3, false},
                      RemoteCase{"Unreadable",
                                 R"({"Ad Network": {"limit": "many"},
                                     "AppLovin": {"sdkKey": ["remote-sdk-key"]}})",
                                 10, true}),
    [](const auto& p) { return std::string(p.param.name); });

// The sign on an ad button.
struct SignCase {
    const char* name;
    // The first three set the state. The other four say which objects should be active: the button
    // itself, then its Hide, Loading and AdsDisabled children.
    bool adsOff, removal, ready;
    bool self, hide, loading, disabled;
};
void PrintTo(const SignCase& c, std::ostream* os) { *os << c.name; }
class AdsSign : public AdsTest, public ::testing::WithParamInterface<SignCase> {};

TEST_P(AdsSign, FollowsReadinessAndTheSettings) {
    const SignCase& c = GetParam();
    SettingsManager::SetAdsDisabled(c.adsOff);
    SettingsManager::SetRemoveAds(c.removal);
    // A cap of 0 makes the manager not ready without touching the network, which has an ad loaded.
    if (!c.ready) ads->adLimit = 0;
    engine::SceneObject& button = engine::Scenes::Active()->CreateObject("AdButton");
    auto& sign = button.AddComponent<AdsLoading>();
    // The three parts are wired before the first frame, so the sign finds them when it first
    // updates.
    sign.Hide = &button.CreateChild("Hide");
    sign.Loading = &button.CreateChild("Loading");
    sign.AdsDisabled = &button.CreateChild("AdsDisabled");
    RunFrames(1);
    EXPECT_EQ(button.activeSelf(), c.self);
    EXPECT_EQ(sign.Hide->activeSelf(), c.hide);
    if (c.self) {  // a hidden sign's own parts do not show
        EXPECT_EQ(sign.Loading->activeSelf(), c.loading);
        EXPECT_EQ(sign.AdsDisabled->activeSelf(), c.disabled);
    }
    if (c.removal) {
        // Removing ads hides the button but leaves the ad layer's answer alone, so code that asks
        // IsReady can't learn from it that ads were removed.
        EXPECT_EQ(AdsManager::IsReady(), c.ready && !c.adsOff)
            << "the ad layer still reports readiness";
    }
    SettingsManager::SetAdsDisabled(false);
    SettingsManager::SetRemoveAds(false);
}

// Switched-off ads win over a loaded one, and removal hides the whole button. The last row's
// loading and disabled values are not checked, since its button is inactive.
INSTANTIATE_TEST_SUITE_P(
    States, AdsSign,
    ::testing::Values(SignCase{"Ready", false, false, true, true, true, false, false},
                      SignCase{"Loading", false, false, false, true, false, true, false},
                      SignCase{"AdsOff", true, false, true, true, false, false, true},
                      SignCase{"AdRemoval", false, true, true, false, true, false, false}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace dusk::test
