// The local ad network: the events of a load and of a show, in order, for an ad watched to the
// end, one closed early, failing modes, and the overlay that stands above the game meanwhile.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/input/InputScript.h"
#include "platform/ads/LocalAdNetwork.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using platform::LocalAdNetwork;
using Strings = std::vector<std::string>;

// Turns the network's callbacks into a list of short words, so a test can compare both which
// events came and their order.
class LocalAdNetworkTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadEmptyScene();
        platform::AdMediation::Install(installed);
        using Info = const platform::MediationAdInfo&;
        using Error = const platform::MediationError&;
        net.RewardedAdLoaded.AddLambda(
            [this](const std::string&, Info) { seen.push_back("loaded"); });
        net.RewardedAdLoadFailed.AddLambda(
            [this](const std::string&, Error) { seen.push_back("load-failed"); });
        net.RewardedAdDisplayed.AddLambda(
            [this](const std::string&, Info) { seen.push_back("displayed"); });
        net.RewardedAdReceivedReward.AddLambda([this](const std::string&,
                                                      const platform::MediationReward&,
                                                      Info) { seen.push_back("reward"); });
        net.RewardedAdHidden.AddLambda(
            [this](const std::string&, Info) { seen.push_back("hidden"); });
        net.RewardedAdFailedToDisplay.AddLambda(
            [this](const std::string&, Error, Info) { seen.push_back("display-failed"); });
        // Short, fixed times that the frame counts in the tests rely on: at 60 frames to the
        // second, a load takes 60 frames and an ad 300.
        net.settings.loadSeconds = 1;
        net.settings.playSeconds = 5;
    }
    // Runs one frame more than the one-second load needs, so its outcome, good or bad, is in the
    // list on return.
    void Load() {
        net.LoadRewardedAd("unit");
        RunFrames(61);
    }
    // The installed network is the one the frame step answers for.
    std::shared_ptr<LocalAdNetwork> installed = std::make_shared<LocalAdNetwork>();
    // Bound to the object above, so it has to stay declared after it: members are initialised in
    // declaration order.
    LocalAdNetwork& net = *installed;
    Strings seen;
};

// One show: how many displays are made to fail, whether an ad is loaded first, the seconds until
// it is closed, and the events expected after the load.
struct ShowCase {
    const char* name;
    int failNextDisplays;
    bool load;
    double closeAfter;
    Strings events;
};
void PrintTo(const ShowCase& c, std::ostream* os) { *os << c.name; }
class LocalAdShows : public LocalAdNetworkTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(LocalAdShows, AnswerInOrder) {
    const ShowCase& c = GetParam();
    if (c.load) Load();
    net.FailNextDisplays(c.failNextDisplays);
    net.ShowRewardedAd("unit");
    // Events come from the frame step and not from inside the call, so at most the earlier
    // "loaded" is present here.
    EXPECT_TRUE(seen.empty() || seen.back() == "loaded") << "nothing in the frame of the call";
    // 5.1 seconds gives 307 frames, past the 300 of the ad, so the reward is earned; 2 seconds
    // gives 121 and earns none. With 0, one frame still runs to deliver the failure.
    RunFrames(1 + static_cast<int>(c.closeAfter * 60));
    // Also called when the display failed and no ad is up; the expected lists show that it must
    // then add no event.
    net.Close();
    RunFrames(1);
    // Drops the leading "loaded" where the case loaded an ad, leaving the events of the show
    // alone.
    Strings shown(seen.begin() + (c.load ? 1 : 0), seen.end());
    EXPECT_EQ(shown, c.events);
    EXPECT_FALSE(net.Playing());
    EXPECT_EQ(engine::InputScript::FindPath(LocalAdNetwork::kOverlayName), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Shows, LocalAdShows,
    ::testing::Values(ShowCase{"WatchedToTheEnd", 0, true, 5.1, {"displayed", "reward", "hidden"}},
                      ShowCase{"ClosedEarly", 0, true, 2, {"displayed", "hidden"}},
                      ShowCase{"FailingDisplay", 1, true, 0, {"display-failed"}},
                      ShowCase{"NothingLoaded", 0, false, 0, {"display-failed"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(LocalAdNetworkTest, TheOverlayStandsAboveTheGameWhileTheAdPlays) {
    Load();
    net.ShowRewardedAd("unit");
    // Two frames are enough to bring the ad up and far short of its five seconds, so it is still
    // playing for the checks below.
    RunFrames(2);
    ASSERT_TRUE(net.Playing());
    engine::SceneObject* close = engine::InputScript::FindPath("AdOverlay/Close");
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->activeInTree());
    EXPECT_FALSE(net.IsRewardedAdReady("unit")) << "one ad at a time";
}

TEST_F(LocalAdNetworkTest, TheNextLoadsFailThenOneLoads) {
    net.FailNextLoads(2);
    // Each pass waits for its outcome before the next load starts, so the two failures are used up
    // one by one and the third load succeeds.
    for (int i = 0; i < 3; ++i) Load();
    EXPECT_EQ(seen, (Strings{"load-failed", "load-failed", "loaded"}));
    EXPECT_TRUE(net.IsRewardedAdReady("unit"));
    // Readiness belongs to the unit that was loaded, not to the network as a whole.
    EXPECT_FALSE(net.IsRewardedAdReady("another unit"));
}

TEST_F(LocalAdNetworkTest, AKeyIsKeptOnlyAsHavingOne) {
    net.SetSdkKey("secret-key");
    EXPECT_TRUE(net.KeySet());
    // Searches the whole log, since setting the key may be logged but its text must not appear
    // there.
    for (const std::string& line : LogTexts())
        EXPECT_EQ(line.find("secret-key"), std::string::npos);
}

}  // namespace
}  // namespace dusk::test
