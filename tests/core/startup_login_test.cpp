// The login in the game's own start-up chain: every start waits at the login popup for the
// player's choice, the main scene makes the one session timer, and it outlives a reload.
#include "online/AnalyticsTimerService.h"
#include "online/LoginController.h"
#include "tests/core/startup_fixture.h"

namespace dusk::test {
namespace {

using idle_analytics::AnalyticsTimerService;

TEST_F(StartupTest, AReturningPlayerWaitsAtTheLoginPopupUntilAChoice) {
    CampaignManager::Get().SetProgress(0, StageDifficulty::Normal, 3);
    SettingsManager::SetAgreementAccepted(true);
    engine::Scenes::Load(0);
    RunFrames(600);
    EXPECT_FALSE(LoginController::LoggedIn());
    EXPECT_EQ(ActiveIndex(), 3);
    ASSERT_NE(GuestButton(), nullptr);
    EXPECT_TRUE(GuestButton()->activeInTree());
    EXPECT_TRUE(RunUntilShowing(1)) << "choosing the guest goes on";
    EXPECT_TRUE(LoginController::LoggedIn());
    EXPECT_FALSE(GuestButton()->activeInTree()) << "the popup closed";
}

TEST_F(StartupTest, TheMainSceneMakesOneSessionTimerThatOutlivesAReload) {
    EXPECT_FALSE(AnalyticsTimerService::IsReady());
    BootReturningPlayer();
    ASSERT_TRUE(AnalyticsTimerService::IsReady());
    AnalyticsTimerService* timer = AnalyticsTimerService::Instance();
    SceneTransitioner::LoadScene(1, false);
    ASSERT_TRUE(RunUntilShowing(1));
    RunFrames(2);
    EXPECT_EQ(AnalyticsTimerService::Instance(), timer);
    EXPECT_EQ(timer->_sessionsNum.Value(), 1);
}

}  // namespace
}  // namespace dusk::test
