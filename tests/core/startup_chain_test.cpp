// The start-up chain end to end on the game's scene builders: launch, the full chain and the
// fast track, the tutorial for a new player, Back, and the chain's stops and failures.
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/app/Links.h"
#include "tests/core/startup_fixture.h"

namespace dusk::test {
namespace {

using ::testing::ElementsAre;

// Adds a trace of the active scenes and a load counter to the shared fixture; the parameterised
// suites below build on it.
class StartupChainTest : public StartupTest {
  protected:
    // The build indices the active scene went through on the way to showing `index` alone.
    static std::vector<int> ScenesUntilShowing(int index, int limit = 1500) {
        // The trace opens with the scene active at the call: 0 right after loading the boot scene,
        // 3 when the chain is already waiting there.
        std::vector<int> visited{ActiveIndex()};
        // A chain that stalls gives a partial trace after `limit` frames instead of hanging the
        // test. Step also answers the login popup, so a trace can pass the login.
        for (int i = 0; i < limit && !ShowingOnly(index); ++i) {
            Step();
            // Sampled once per frame and recorded on change only, so a long wait in one scene adds
            // a single entry.
            if (visited.back() != ActiveIndex()) visited.push_back(ActiveIndex());
        }
        return visited;
    }
    // Joins the transitioner's list of managers, to count its loads.
    void CountManagerLoads() { Transitioner().SSMList.emplace_back(counting); }

    // The list refers to this object rather than to a copy, so the loads can be read here. Joining
    // after the boot keeps the boot's own loads out of the count.
    CountingManager counting;
};

// The tutorial battle is fought, not passed: the main scene comes only after its victory (the
// first-session run plays it to the end).
TEST_F(StartupChainTest, ANewPlayerAcceptsTheTermsAndIsHeldInTheTutorialBattleUntilItIsWon) {
    engine::Scenes::Load(0);
    ASSERT_TRUE(AcceptTermsWhenAsked());
    // The terms were accepted with scene 3 active, so the trace starts there. It must go on to 5
    // without passing through the main scene, 1.
    EXPECT_THAT(ScenesUntilShowing(5), ElementsAre(3, 5));
    EXPECT_EQ(CountLines("waiting for the terms agreement"), 1);
    EXPECT_EQ(CountLines("TutorialManager: entering the tutorial battle"), 1);
    EXPECT_TRUE(SettingsManager::AgreementAccepted());
    EXPECT_FALSE(RunUntilShowing(1, 1200)) << "no battle passes by itself";
    EXPECT_TRUE(ShowingOnly(5));
    EXPECT_EQ(CampaignManager::StagesCleared(), 0);
}

TEST_F(StartupChainTest, TheAgreementIsWaitedForWithoutLimit) {
    engine::Scenes::Load(0);
    // Plain frames rather than Step, so that no popup gets answered: the chain has to be found
    // still waiting, with Accept on screen.
    RunFrames(1200);
    EXPECT_EQ(ActiveIndex(), 3);
    EXPECT_TRUE(SplashUp());
    ASSERT_NE(AgreementAccept(), nullptr);
    EXPECT_TRUE(AgreementAccept()->activeInTree());
    EXPECT_EQ(CountLines("LoginController: logged in"), 0);
}

TEST_F(StartupChainTest, AReturningPlayerGoesStraightToTheMainScene) {
    // The stored progress decides where the boot ends: with 3 the chain goes to the main scene,
    // with none it goes to the tutorial battle.
    CampaignManager::Get().SetProgress(0, StageDifficulty::Normal, 3);
    SettingsManager::SetAgreementAccepted(true);
    engine::Scenes::Load(0);
    EXPECT_THAT(ScenesUntilShowing(1), ElementsAre(0, 3, 1));
    EXPECT_EQ(CountLines("waiting for the terms agreement"), 0);
    // This is the scene the transition began in, not the one showing now (1); the stop in scene 3
    // on the way is not recorded either.
    EXPECT_EQ(Transitioner().currentSceneIndex(), 0);
}

TEST_F(StartupChainTest, ANewPlayerBoundForTheTutorialSceneGetsItDirectly) {
    BootReturningPlayer();
    // The progress has to be zeroed after the boot, because BootReturningPlayer writes 3 itself.
    CampaignManager::Get().SetProgress(0, StageDifficulty::Normal, 0);
    SceneTransitioner::LoadScene(SceneTransitioner::TUTORIAL_SCENE_INDEX, false);
    ASSERT_TRUE(RunUntil([] { return ShowingOnly(SceneTransitioner::TUTORIAL_SCENE_INDEX); }));
    EXPECT_EQ(CountLines("TutorialManager: entering the tutorial battle"), 0);
}

// What a transition from the settled main scene re-runs.
struct TransitionCase {
    const char* name;
    std::function<void()> go;
    int target;
    // Whether the run is expected to fetch the configuration and load the saves again.
    bool fullChain;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of its raw bytes.
void PrintTo(const TransitionCase& c, std::ostream* os) { *os << c.name; }

class StartupTransitionTest : public StartupChainTest,
                              public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(StartupTransitionTest, ReRunsTheStepsOfItsTrack) {
    const TransitionCase& c = GetParam();
    BootReturningPlayer();
    CountManagerLoads();
    // The boot has already fetched and loaded the saves, so the checks below compare differences
    // from these two counts.
    const int fetches = remote->fetches;
    const int saveLoads = CountLines("SceneTransitioner: saves loaded");
    c.go();
    // RunUntil tests its condition before the first frame. For the cases that target scene 1,
    // which is already showing, the wait means something only because the transition has made
    // ShowingOnly false by the time go() returns.
    ASSERT_TRUE(RunUntilShowing(c.target));
    EXPECT_EQ(counting.loads, 1);
    // The full chain fetches both passes and loads every save; the fast track neither, as the
    // last fetch succeeded.
    EXPECT_EQ(remote->fetches - fetches, c.fullChain ? 2 : 0);
    EXPECT_EQ(CountLines("SceneTransitioner: saves loaded") - saveLoads, c.fullChain ? 1 : 0);
    // Every case leaves from the settled main scene, so the origin is 1 whatever the target.
    EXPECT_EQ(Transitioner().currentSceneIndex(), 1);
    EXPECT_EQ(Transitioner().nextSceneIndex(), c.target);
}

// From scene 1, LoadScene(1, false) is fast with 0 fetches, while LoadScene(1, true) or a
// different target such as 7 runs the full chain with 2. The case names become part of the test
// names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartupTransitionTest,
    ::testing::Values(
        TransitionCase{"ReloadTakesTheFastTrack", [] { SceneTransitioner::Reload(); }, 1, false},
        TransitionCase{"ForceCloudToTheShowingSceneTakesTheFullChain",
                       [] { SceneTransitioner::LoadScene(1, true); }, 1, true},
        TransitionCase{"TheSameSceneWithoutForceCloudIsTheFastTrack",
                       [] { SceneTransitioner::LoadScene(1, false); }, 1, false},
        TransitionCase{"AnotherSceneTakesTheFullChain",
                       [] { SceneTransitioner::LoadScene(kTombsScene, false); }, kTombsScene, true},
        TransitionCase{"TheCampaignBattleTakesTheFullChain",
                       [] { SceneTransitioner::LoadScene(kCampaignBattleScene, false); },
                       kCampaignBattleScene, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(StartupChainTest, TheFastTrackSkipsTheUpdateCheckTheSavesAndTheAgreement) {
    BootReturningPlayer();
    // Version 9 is above the app's 1.5 and the agreement is withdrawn below. On the full chain
    // either would stop the run, so reaching scene 1 shows that neither was looked at.
    remote->environments[kGameEnvironment] = R"({"App Values": {"version": {"android": 9}}})";
    SettingsManager::SetAgreementAccepted(false);
    SceneTransitioner::Reload();
    ASSERT_TRUE(RunUntilShowing(1));
    EXPECT_EQ(CountLines("forced update"), 0);
    EXPECT_EQ(CountLines("waiting for the terms agreement"), 0);
}

TEST_F(StartupChainTest, TheFastTrackFetchesAgainWhenTheLastFetchFailed) {
    BootReturningPlayer();
    // Set after a successful boot, so the failed fetch is the one made by the full chain to the
    // next scene, which still arrives.
    remote->outcome = platform::ConfigRequestStatus::Failed;
    SceneTransitioner::LoadScene(kTombsScene, false);
    ASSERT_TRUE(RunUntilShowing(kTombsScene));
    remote->outcome = platform::ConfigRequestStatus::Success;
    const int fetches = remote->fetches;
    SceneTransitioner::Reload();
    ASSERT_TRUE(RunUntilShowing(kTombsScene));
    // The same Reload after a successful fetch makes 0 fetches; here the remembered failure brings
    // both passes back.
    EXPECT_EQ(remote->fetches - fetches, 2);
}

TEST_F(StartupChainTest, BackReturnsToTheSceneActiveWhenTheLastTransitionBegan) {
    BootReturningPlayer();
    SceneTransitioner::LoadScene(kTombsScene, false);
    ASSERT_TRUE(RunUntilShowing(kTombsScene));
    SceneTransitioner::Back();
    ASSERT_TRUE(RunUntilShowing(1));
    // The first Back was itself a transition that began in the tombs scene, so the second one
    // leads there again. Back swaps between two scenes and does not walk a history.
    SceneTransitioner::Back();
    EXPECT_TRUE(RunUntilShowing(kTombsScene));
}

TEST_F(StartupChainTest, LeavingTheCampaignBattleEndsLikeAnyOtherTransition) {
    // This build has no memory collector: the collection and the manual mode around scene 2
    // must simply not get in the way.
    BootReturningPlayer();
    SceneTransitioner::LoadScene(kCampaignBattleScene, false);
    ASSERT_TRUE(RunUntilShowing(kCampaignBattleScene));
    SceneTransitioner::LoadScene(1, false);
    ASSERT_TRUE(RunUntilShowing(1));
    EXPECT_EQ(CountLines("error"), 0);
}

// Where a transitioner starts, and whether it leaves on its own.
struct LaunchCase {
    const char* name;
    int firstScene;
    bool autoTransition;
    // The expected outcome: true when the transitioner starts the chain by itself.
    bool leaves;
};
void PrintTo(const LaunchCase& c, std::ostream* os) { *os << c.name; }

class StartupLaunchTest : public StartupChainTest,
                          public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(StartupLaunchTest, LeavesOnlyTheBootSceneAndOnlyWhenAsked) {
    const LaunchCase& c = GetParam();
    // Scene 8 uses the boot scene's own builder, so it has a transitioner too and differs from the
    // boot scene only in its index and name.
    engine::Scenes::Register(8, "Elsewhere", StartupScenes::BuildBoot);
    engine::Scenes::Load(c.firstScene);
    Transitioner().autoTransition = c.autoTransition;  // before its start, on the next frame
    RunFrames(120);
    // A chain that leaves gets no further than 3 here, because RunFrames never accepts the terms
    // for this new player.
    EXPECT_EQ(ActiveIndex(), c.leaves ? 3 : c.firstScene);
    EXPECT_EQ(remote->fetches > 0, c.leaves);
}

INSTANTIATE_TEST_SUITE_P(Cases, StartupLaunchTest,
                         ::testing::Values(LaunchCase{"BootScene", 0, true, true},
                                           LaunchCase{"AutoTransitionOff", 0, false, false},
                                           LaunchCase{"NotTheBootScene", 8, true, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(StartupChainTest, ASecondTransitionerRemovesItselfAndTheFirstStays) {
    engine::Scenes::Load(0);
    SceneTransitioner* first = SceneTransitioner::Instance();
    engine::SceneObject& extra = engine::Scenes::Active()->CreateObject("Another");
    extra.AddComponent<SceneTransitioner>();
    RunFrames(1);
    EXPECT_EQ(SceneTransitioner::Instance(), first);
    // Only the component goes; its object stays in the scene, so `extra` can still be queried
    // after the frame.
    EXPECT_EQ(extra.GetComponent<SceneTransitioner>(), nullptr);
}

TEST_F(StartupChainTest, AForcedUpdateEndsTheChainWithThePromptShowing) {
    // The fixture sets the app's version to 1.5, so a required 1.6 forces the update, while the
    // fixture's usual 1 lets the chain pass.
    remote->environments[kGameEnvironment] = R"({"App Values": {"version": {"android": 1.6}}})";
    // The request list is shared by the whole process, and the last check wants exactly one entry.
    platform::Links::ClearRequests();
    engine::Scenes::Load(0);
    RunFrames(600);
    EXPECT_EQ(ActiveIndex(), 3);
    EXPECT_TRUE(SplashUp());
    // The chain has to stop before the saves are loaded, not merely cover them with the prompt.
    EXPECT_EQ(CountLines("SceneTransitioner: saves loaded"), 0);
    engine::SceneObject* update = engine::InputScript::FindPath(
        "SceneTransitioner/UpdateController/UpdatePopup/Window/Update");
    ASSERT_NE(update, nullptr);
    ASSERT_TRUE(update->activeInTree());
    update->GetComponent<engine::ui::Button>()->Submit();
    EXPECT_THAT(platform::Links::Requests(), ElementsAre(platform::Links::StorePageAddress()));
}

TEST_F(StartupChainTest, AFailedFetchLeavesTheChainGoingWithTheValuesAtHand) {
    remote->outcome = platform::ConfigRequestStatus::Failed;
    CampaignManager::Get().SetProgress(0, StageDifficulty::Normal, 3);
    SettingsManager::SetAgreementAccepted(true);
    engine::Scenes::Load(0);
    ASSERT_TRUE(RunUntilShowing(1));
    EXPECT_EQ(remote->fetches, 2);  // both passes, and no retry
    // Two fetches failed, but the failure is logged once.
    EXPECT_EQ(CountLines("remote configuration Failed"), 1);
}

TEST_F(StartupChainTest, TheChainWaitsForAConnectionBeforeFetching) {
    // Only the connection check depends on this address; the fake service would complete a fetch
    // without any network. Zero fetches therefore means that the chain held back, not that a fetch
    // failed.
    remote->address = "http://127.0.0.1:9/config";  // nothing listens there
    engine::Scenes::Load(0);
    RunFrames(300);
    EXPECT_EQ(ActiveIndex(), 3);
    EXPECT_EQ(remote->fetches, 0);
}

}  // namespace
}  // namespace dusk::test
