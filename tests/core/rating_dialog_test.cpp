// The desktop's review flow on the main scene: a rating request opens the game's own rating
// dialog, and the request ends when the player closes it.
#include <string>

#include <gmock/gmock.h>

#include "core/events/EventManager.h"
#include "core/rating/RatingManager.h"
#include "engine/Engine.h"
#include "platform/app/Links.h"
#include "tests/core/startup_fixture.h"
#include "ui/InGameStoreReview.h"

namespace dusk::test {
namespace {

struct DialogCase {
    const char* name;
    const char* press;  // below Popups/RatingPopup
    bool opensStore;
};
void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

class RatingDialogTest : public StartupTest, public ::testing::WithParamInterface<DialogCase> {
  protected:
    void SetUp() override {
        StartupTest::SetUp();
        platform::StoreReview::Install(std::make_unique<InGameStoreReview>());
        platform::Links::ClearRequests();
        engine::Scenes::Load(1);
        manager = engine::Engine::FindObjectOfType<RatingManager>();
        ASSERT_NE(manager, nullptr);
        RunFrames(1);
    }
    static engine::SceneObject* Window() {
        return engine::InputScript::FindPath("Popups/RatingPopup/Window");
    }
    RatingManager* manager = nullptr;
};

TEST_P(RatingDialogTest, TheRequestEndsWhenThePlayerClosesTheDialog) {
    const DialogCase& c = GetParam();
    EventManager::ON_RATING_PROMPT();
    ASSERT_TRUE(RunUntil([] { return Window()->activeInTree(); }, 10));
    RunFrames(30);
    EXPECT_TRUE(manager->isShowing());
    engine::InputScript::FindPath(std::string("Popups/RatingPopup/") + c.press)
        ->GetComponent<engine::ui::Button>()
        ->Submit();
    EXPECT_FALSE(Window()->activeInTree());
    RunFrames(3);
    EXPECT_FALSE(manager->isShowing());
    EXPECT_EQ(platform::Links::Requests().size(), c.opensStore ? 1u : 0u);
    EXPECT_EQ(CountLines("[RatingManager]"), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, RatingDialogTest,
                         ::testing::Values(DialogCase{"RateNow", "Window/Rate", true},
                                           DialogCase{"NotNow", "Window/NotNow", false},
                                           DialogCase{"TapBeside", "Backdrop", false}),
                         [](const auto& param) { return std::string(param.param.name); });

class InGameStoreReviewTest : public StartupTest {};

TEST_F(InGameStoreReviewTest, WithoutARatingDialogTheServiceIsUnavailable) {
    engine::Scenes::Load(kTombsScene);
    InGameStoreReview review;
    const auto flow = review.RequestReviewFlow();
    RunFrames(1);
    ASSERT_TRUE(flow.IsDone());
    EXPECT_EQ(flow.Get().error, platform::ReviewErrorCode::ServiceUnavailable);
}

TEST_F(InGameStoreReviewTest, ALaunchNeedsTheInformationOfTheOneGrantedRequest) {
    engine::Scenes::Load(1);
    InGameStoreReview review;
    const auto flow = review.RequestReviewFlow();
    RunFrames(1);
    ASSERT_TRUE(flow.Get().info);
    const auto stranger = review.LaunchReviewFlow(platform::ReviewInfo{flow.Get().info->id + 1});
    const auto granted = review.LaunchReviewFlow(*flow.Get().info);
    const auto again = review.LaunchReviewFlow(*flow.Get().info);
    RunFrames(1);
    EXPECT_EQ(stranger.Get(), platform::ReviewErrorCode::InvalidRequest);
    EXPECT_EQ(again.Get(), platform::ReviewErrorCode::InvalidRequest);
    EXPECT_FALSE(granted.IsDone());  // the dialog is open
}

}  // namespace
}  // namespace dusk::test
