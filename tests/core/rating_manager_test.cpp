// The rating prompt: its two automatic requests on game time, the prompt event, the wait for
// open popups, review errors, and when "rating.save" is enqueued.
#include <memory>
#include <optional>
#include <string>

#include "core/events/EventManager.h"
#include "core/rating/RatingManager.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "platform/app/StoreReview.h"
#include "tests/core/SaveStoreTest.h"
#include "ui/Background.h"
#include "ui/Popup.h"

namespace dusk::test {
namespace {

using platform::ReviewErrorCode;

// A store review whose answers the test sets; a held launch completes when released.
class FakeStoreReview : public platform::StoreReview {
  public:
    ReviewErrorCode requestError = ReviewErrorCode::NoError;
    ReviewErrorCode launchError = ReviewErrorCode::NoError;
    bool holdLaunch = false;
    int requests = 0;
    int launches = 0;

    platform::Operation<platform::ReviewFlowResult> RequestReviewFlow() override {
        ++requests;
        platform::ReviewFlowResult result{requestError, {}};
        if (requestError == ReviewErrorCode::NoError) result.info = platform::ReviewInfo{7};
        return platform::CompleteNextFrame(result);
    }
    platform::Operation<ReviewErrorCode> LaunchReviewFlow(const platform::ReviewInfo&) override {
        ++launches;
        if (!holdLaunch) return platform::CompleteNextFrame(launchError);
        held = platform::Operation<ReviewErrorCode>::Pending();
        return held;
    }
    void Release() { held.Complete(launchError); }

    platform::Operation<ReviewErrorCode> held;
};

class RatingManagerTest : public SaveStoreTest {
  protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        auto owned = std::make_unique<FakeStoreReview>();
        review = owned.get();
        platform::StoreReview::Install(std::move(owned));
        engine::Scene& scene = LoadEmptyScene();
        popup = &scene.CreateObject("SomePopup");
        popup->AddComponent<Popup>();
        popup->SetActive(false);
    }
    // A manager whose save holds `stored` (none: no save).
    RatingManager& Make(std::optional<RatingSaveFile> stored = std::nullopt) {
        if (stored)
            DataManager::Enqueue(RatingManager::StaticKey,
                                 std::make_shared<RatingSaveFile>(*stored));
        return engine::Scenes::Active()
            ->CreateObject("RatingManager")
            .AddComponent<RatingManager>();
    }
    static std::shared_ptr<RatingSaveFile> Queued() {
        auto it = DataManager::Queue().find(RatingManager::StaticKey);
        return it == DataManager::Queue().end() ? nullptr : it->second.Share<RatingSaveFile>();
    }

    FakeStoreReview* review = nullptr;
    engine::SceneObject* popup = nullptr;
};

struct ThresholdCase {
    const char* name;
    RatingSaveFile stored;
    float timeScale;
    int frames;
    int requests;
    bool first, second;
};
void PrintTo(const ThresholdCase& c, std::ostream* os) { *os << c.name; }

class RatingThresholdTest : public RatingManagerTest,
                            public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(RatingThresholdTest, RequestsAReviewAfterTenAndAfterHundredMinutesOfGameTime) {
    const ThresholdCase& c = GetParam();
    RatingManager& m = Make(c.stored);
    engine::Time::SetScale(c.timeScale);
    RunFrames(c.frames);
    EXPECT_EQ(review->requests, c.requests);
    EXPECT_EQ(review->launches, c.requests);
    EXPECT_EQ(m.firstRequest, c.first);
    EXPECT_EQ(m.secondRequest, c.second);
    EXPECT_FALSE(m.isShowing());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RatingThresholdTest,
    ::testing::Values(
        ThresholdCase{"BeforeTheFirst", {599.0f, false, false}, 1, 30, 0, false, false},
        ThresholdCase{"FirstReached", {599.9f, false, false}, 1, 30, 1, true, false},
        ThresholdCase{"PausedTimeDoesNotCount", {599.9f, false, false}, 0, 300, 0, false, false},
        ThresholdCase{"FasterTimeCountsFaster", {599.0f, false, false}, 4, 30, 1, true, false},
        ThresholdCase{
            "BothPassedTheSecondAfterTheFirst", {7000, false, false}, 1, 30, 2, true, true},
        ThresholdCase{"BothMadeBefore", {7000, true, true}, 1, 30, 0, true, true},
        ThresholdCase{"OnlyTheSecondDue", {6000, true, false}, 1, 30, 1, true, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(RatingManagerTest, APromptWhileARequestRunsIsIgnored) {
    review->holdLaunch = true;
    RatingManager& m = Make();
    RunFrames(1);
    EventManager::ON_RATING_PROMPT();
    RunFrames(3);
    EventManager::ON_RATING_PROMPT();
    RunFrames(3);
    EXPECT_EQ(review->requests, 1);
    EXPECT_TRUE(m.isShowing());
    review->Release();
    RunFrames(3);
    EXPECT_FALSE(m.isShowing());
    EventManager::ON_RATING_PROMPT();
    RunFrames(3);
    EXPECT_EQ(review->requests, 2);
}

TEST_F(RatingManagerTest, ARequestWaitsUntilEveryPopupIsClosed) {
    popup->SetActive(true);
    RatingManager& m = Make();
    ASSERT_EQ(m.popups.size(), 1u);
    RunFrames(1);
    EventManager::ON_RATING_PROMPT();
    RunFrames(600);
    EXPECT_EQ(review->requests, 0);
    EXPECT_TRUE(m.isShowing());
    popup->SetActive(false);
    RunFrames(3);
    EXPECT_EQ(review->requests, 1);
}

struct ErrorCase {
    const char* name;
    ReviewErrorCode request, launch;
    const char* warning;
    int launches;
};
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class RatingErrorTest : public RatingManagerTest,
                        public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(RatingErrorTest, IsLoggedAsAWarningAndTheManagerCanBeAskedAgain) {
    const ErrorCase& c = GetParam();
    review->requestError = c.request;
    review->launchError = c.launch;
    RatingManager& m = Make();
    RunFrames(1);
    EventManager::ON_RATING_PROMPT();
    RunFrames(5);
    EXPECT_EQ(review->launches, c.launches);
    EXPECT_EQ(CountLines(c.warning), 1);
    EXPECT_FALSE(m.isShowing());
    EventManager::ON_RATING_PROMPT();
    RunFrames(5);
    EXPECT_EQ(review->requests, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RatingErrorTest,
    ::testing::Values(ErrorCase{"RequestRefused", ReviewErrorCode::ServiceUnavailable,
                                ReviewErrorCode::NoError, "[RatingManager]ServiceUnavailable", 0},
                      ErrorCase{"LaunchFailed", ReviewErrorCode::NoError,
                                ReviewErrorCode::InternalError, "[RatingManager]InternalError", 1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(RatingManagerTest, TheRecordIsEnqueuedWhenAFlagChangesAndAtPauseButNotEveryFrame) {
    RatingManager& m = Make(RatingSaveFile{599.9f, false, false});
    Pump();
    RunFrames(10);
    ASSERT_NE(Queued(), nullptr);
    EXPECT_TRUE(Queued()->FirstRequest);
    Pump();
    RunFrames(120);
    EXPECT_EQ(Queued(), nullptr);
    engine::Engine::Get().SetPaused(true);
    ASSERT_NE(Queued(), nullptr);
    EXPECT_FLOAT_EQ(Queued()->TotalTime, m.totalTime);
    EXPECT_GT(Queued()->TotalTime, 601.0f);
}

TEST_F(RatingManagerTest, TheRecordIsEnqueuedAtQuitAndWhenItsSceneGoes) {
    Make(RatingSaveFile{100, true, false});
    Pump();
    RunFrames(60);
    engine::Engine::Get().Quit();
    ASSERT_NE(Queued(), nullptr);
    EXPECT_GT(Queued()->TotalTime, 100.5f);
    EXPECT_TRUE(Queued()->FirstRequest);

    Restart();
    LoadEmptyScene();
    Make();
    RunFrames(30);
    Pump();
    engine::Scenes::Load(0);  // the manager's scene unloads
    ASSERT_NE(Queued(), nullptr);
    EXPECT_GT(Queued()->TotalTime, 0.4f);
}

TEST_F(RatingManagerTest, AStoredRecordOfAnotherClassIsAnErrorAndLeavesTheDefaults) {
    DataManager::Enqueue(RatingManager::StaticKey, std::make_shared<NoteSave>(Note(3)));
    RatingManager& m = Make();
    EXPECT_EQ(m.totalTime, 0);
    EXPECT_FALSE(m.firstRequest);
    EXPECT_EQ(CountLines("does not hold a RatingSaveFile"), 1);
}

}  // namespace
}  // namespace dusk::test
