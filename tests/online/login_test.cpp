// The back-end login: guest and sign-in logins on the embedded back end, the retry back-off,
// the version statistic, the background timeout, the fast path, a second Login during one, and
// that no credential reaches the log.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/time/DateTimeManager.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "platform/DataFolder.h"
#include "platform/app/Links.h"
#include "platform/backend/DeviceId.h"
#include "tests/online/OnlineTest.h"

namespace dusk::test {
namespace {

using play_fab::OperationState;

// A behaviour to run a routine on.
class Host : public engine::Behaviour {};
using play_fab::PlayFabManager;
namespace code = platform::backend_code;

// The first login's id is the reference: the second login must give the same id and the Google one
// a different id.
TEST_F(OnlineTest, AGuestGetsOneAccountPerInstallAndASignInOnePerLocalUser) {
    ASSERT_TRUE(LogIn(false));
    const std::string guest = Auth().PlayFabId();
    EXPECT_FALSE(guest.empty());
    // The default of -1 keeps a key that was never written from reading as the guest's 0.
    EXPECT_EQ(platform::Preferences::GetInt(LoginController::LinkingSocialKey, -1), 0);

    // The same install logs in to the same account again.
    Manager().ForgetAllCredentials();
    EXPECT_FALSE(platform::GameBackend::Instance().IsLoggedIn());
    Manager()._authService->Authenticate();
    ASSERT_TRUE(RunUntil([] { return Auth().Authenticating == OperationState::Success; }));
    EXPECT_EQ(Auth().PlayFabId(), guest);

    Manager().ForgetAllCredentials();
    Manager()._authService->SetAuthType(play_fab::Authtypes::Google);
    Manager()._authService->Authenticate();
    ASSERT_TRUE(RunUntil([] { return Auth().Authenticating == OperationState::Success; }));
    EXPECT_NE(Auth().PlayFabId(), guest) << "the sign-in is another account";
    // Counted over all three logins, so the two guest logins must not prompt.
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(Auth().EntityType(), "title_player_account");
    EXPECT_GT(Auth().TokenExpiration(), platform::UtcNowDateTime());
}

TEST_F(OnlineTest, NoCredentialReachesTheLog) {
    ASSERT_TRUE(LogIn(false));
    // Ticket and token are copied here because the Google login below brings its own LoginResult,
    // and the first session's values must still be searched for afterwards.
    const std::string ticket = Auth().LoginResult->sessionTicket;
    const std::string token = Auth().LoginResult->entityToken;
    Manager().ForgetAllCredentials();
    Manager()._authService->SetAuthType(play_fab::Authtypes::Google);
    Manager()._authService->Authenticate();
    ASSERT_TRUE(RunUntil([] { return Auth().Authenticating == OperationState::Success; }));

    EXPECT_TRUE(NeverLogged(platform::DeviceSecret()));
    EXPECT_TRUE(NeverLogged(ticket));
    EXPECT_TRUE(NeverLogged(token));
    EXPECT_TRUE(NeverLogged(Auth().AuthTicket)) << "the sign-in code";
    // This is the second session's ticket; the copy above holds the first one's.
    EXPECT_TRUE(NeverLogged(Auth().LoginResult->sessionTicket));
    // The install secret is the owner's alone.
    const auto perms = std::filesystem::status(dir / "device.secret").permissions();
    // The mask leaves the nine read, write and execute bits, and the comparison is exact: a bit
    // for the group or others fails it, and so does a missing owner bit.
    EXPECT_EQ(perms & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_NE(platform::DeviceIdentifier(), platform::DeviceSecret());
}

// Each entry of `waits` is one pause between two tries, so a case with n waits makes n + 1 tries.
struct RetryCase {
    const char* name;
    bool loggedInBefore;
    std::vector<double> waits;  // between a failure and the next try
};
// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// place of its raw bytes.
void PrintTo(const RetryCase& c, std::ostream* os) { *os << c.name; }

class LoginRetryTest : public OnlineTest, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(LoginRetryTest, BacksOffByPowersOfTwoAndGivesUp) {
    const RetryCase& c = GetParam();
    // An earlier login changes the schedule: the first wait is then 2 in place of 4, and one more
    // try is made. Logging out again leaves EnsureLogin something to do.
    if (c.loggedInBefore) {
        ASSERT_TRUE(LogIn(false));
        Manager()._authService->Logout(play_fab::Authtypes::None);
    }
    // Ten failures outnumber the six tries of the longer case, so the routine has to stop by its
    // own limit and not because a try succeeded.
    backend->InjectError("LoginWithDevice", code::kServiceUnavailable, 10);
    engine::SceneObject& host = engine::Scenes::Active()->CreateObject("Host");
    // The routine is started on a bare behaviour, so the back-off is measured without the login
    // screen taking part.
    host.AddComponent<Host>().StartRoutine(Auth().EnsureLogin(false));
    const std::vector<double> waits =
        RetryWaits([] { return Auth().Authenticating; },
                   [] { return Auth().Authenticating != OperationState::None; }, 120);
    // An assertion and not an expectation, because the loop below indexes `c.waits` by the
    // measured count.
    ASSERT_EQ(waits.size(), c.waits.size());
    // The half added to the centre makes the band lopsided: a wait of 4 may measure from 3.95 to
    // 5.05, which leaves room for the time a try itself takes but hardly lets one start early. The
    // slack does not grow with the wait.
    for (size_t i = 0; i < waits.size(); ++i)
        EXPECT_NEAR(waits[i], c.waits[i] + 0.5, 0.55) << "wait " << i;
    EXPECT_EQ(CountLines("EnsureLogin: Too many tries"), 1);
    // The last failure has no wait after it: four waits go with five failures, five waits with
    // six.
    EXPECT_EQ(CountLines("LoginFailed: 1123"), static_cast<int>(c.waits.size()) + 1);
    EXPECT_FALSE(platform::GameBackend::Instance().IsLoggedIn());
}

// The waits are 2^2 to 2^5 for a new service and 2^1 to 2^5 after a login. The lambda turns the
// case name into a part of the test's name, so names must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoginRetryTest,
    ::testing::Values(RetryCase{"NewServiceFailsAtTheFifth", false, {4, 8, 16, 32}},
                      RetryCase{"AfterALoginFailsAtTheSixth", true, {2, 4, 8, 16, 32}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(OnlineTest, AnErrorOutsideTheRetryListFailsAtOnceAndShowsTheErrorView) {
    // Without a count the error hits one call only, which is why the retry further down gets
    // through with nothing reset.
    backend->InjectError("LoginWithDevice", code::kInvalidRequest);
    LoginController::Login(true);
    RunFrames(1);
    controller->PressedGuest();
    RunFrames(60);
    EXPECT_FALSE(LoginController::LoggedIn());
    // Together with the error view this shows that no further try is waiting in the background.
    EXPECT_FALSE(controller->loginRunning());
    EXPECT_TRUE(controller->ErrorView->activeSelf());
    EXPECT_FALSE(controller->ConnectView->activeSelf());
    // Retry logs in.
    controller->PressedRetry();
    EXPECT_TRUE(RunUntil([] { return LoginController::LoggedIn(); }));
    EXPECT_FALSE(controller->ErrorView->activeSelf());
}

// The login screen as the player meets the back end's storage: a full disk is told as one,
// and a damaged database is set aside and told in a dialog while the login goes on.
TEST_F(OnlineTest, TheLoginScreenTellsAFullDiskAndADamagedBackEnd) {
    engine::SceneObject& o = controller->object();
    controller->ErrorText = o.CreateChild("ErrorText").AddComponent<engine::ui::Label>();
    controller->NoticeText = o.CreateChild("NoticeText").AddComponent<engine::ui::Label>();
    engine::SceneObject& notice = o.CreateChild("Notice");
    // The notice starts hidden, so finding it active later can only come from the login.
    notice.SetActive(false);
    controller->NoticeView = notice;

    // These limits make the guest login fail with the full-disk text; the later call with 0 lifts
    // that before the retry.
    backend->SetStorageLimits(10000, 2);
    LoginController::Login(true);
    RunFrames(1);
    controller->PressedGuest();
    ASSERT_TRUE(RunUntil([&] { return controller->ErrorView->activeSelf(); }));
    EXPECT_NE(controller->ErrorText->text.find("the disk is full"), std::string::npos)
        << controller->ErrorText->text;
    EXPECT_FALSE(notice.activeSelf());

    backend->SetStorageLimits(10000, 0);
    // The folder may not exist after the failed login, and creating one that does is no error.
    std::filesystem::create_directories(dir / "Backend");
    // A SQLite database begins with a fixed header text, so 4096 letters x cannot be opened as
    // one. The file has to be in place before the retry opens the database.
    platform::WriteFileAtomically(dir / "Backend" / "backend.sqlite", std::string(4096, 'x'));
    controller->PressedRetry();
    ASSERT_TRUE(RunUntil([] { return LoginController::LoggedIn(); }));
    EXPECT_TRUE(notice.activeSelf());
    EXPECT_NE(controller->NoticeText->text.find("damaged"), std::string::npos);
    // Only the start of the new file name is checked, because what follows the dash is not fixed.
    EXPECT_NE(controller->NoticeText->text.find("backend.sqlite.damaged-"), std::string::npos);
}

TEST_F(OnlineTest, BackFromTheErrorOffersTheChoiceAgainAndSupportOpensItsPage) {
    backend->InjectError("LoginWithDevice", code::kInvalidRequest);
    controller->SupportURL = "https://quillmoss.com/duskbinder/support";
    LoginController::Login(true);
    RunFrames(1);
    controller->PressedGuest();
    RunFrames(60);
    ASSERT_TRUE(controller->ErrorView->activeSelf());
    controller->PressedSupport();
    EXPECT_EQ(platform::Links::Requests().back(), controller->SupportURL);

    controller->PressedBack();
    EXPECT_FALSE(controller->ErrorView->activeSelf());
    EXPECT_TRUE(controller->AccountView->activeSelf());
    // Sixty frames without a press give a login that restarted by itself the time to show up.
    RunFrames(60);
    EXPECT_FALSE(LoginController::LoggedIn()) << "waits for the choice";
    // The choice now differs from the failed guest login, and the stored key must follow it from 0
    // to 1.
    controller->PressedSocial();
    EXPECT_TRUE(RunUntil([] { return LoginController::LoggedIn(); }));
    EXPECT_EQ(platform::Preferences::GetInt(LoginController::LinkingSocialKey, -1), 1);
}

TEST_F(OnlineTest, ARefusedSignInFailsTheLoginAndKeepsTheChoice) {
    // The refusal comes from the sign-in itself; no error is injected into the back end.
    acceptSignIn = false;
    LoginController::Login(false);
    RunFrames(1);
    controller->PressedSocial();
    RunFrames(60);
    EXPECT_FALSE(LoginController::LoggedIn());
    EXPECT_TRUE(controller->ErrorView->activeSelf());
    EXPECT_EQ(CountLines("AuthenticateGooglePlayGames: User Canceled"), 1);
    EXPECT_EQ(play_fab::PlayFabAuthService::AuthType(), play_fab::Authtypes::Google);
}

TEST_F(OnlineTest, ASignInCodeIsSpentByItsFirstExchange) {
    std::string code;
    // The callback writes to the local `code` by reference, so the frames that deliver it must run
    // before this scope ends.
    platform::PlatformSignIn::SignIn().Then([&](const auto& done) { code = done.Get(); });
    RunFrames(2);
    ASSERT_FALSE(code.empty());
    std::vector<int> errors;
    // Both exchanges are asked for before any frame runs, so the second cannot have waited for the
    // first one's answer. The order of the results still shows the first accepted and the second
    // refused.
    for (int i = 0; i < 2; ++i)
        backend->LoginWithSignInCode(code, {}).Then(
            [&](const auto& done) { errors.push_back(done.Get().error.code); });
    RunFrames(2);
    EXPECT_EQ(errors, (std::vector<int>{0, code::kSignInRefused}));
}

struct VersionCase {
    const char* name;
    const char* version;
    // Empty means that no statistic may be sent at all, which is not the same as sending 0.
    std::optional<int32_t> sent;
};
void PrintTo(const VersionCase& c, std::ostream* os) { *os << c.name; }

class AppVersionTest : public OnlineTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(AppVersionTest, SendsTheVersionTimesAHundredTruncated) {
    const VersionCase& c = GetParam();
    // The version must be set before the login, which is what reports it.
    platform::AppInfo::SetVersion(c.version);
    ASSERT_TRUE(LogIn(false)) << "a version that does not parse keeps the login";
    RunFrames(2);
    EXPECT_EQ(backend->Statistic(Auth().PlayFabId(), "appVersion"), c.sent);
    // Reported twice: by the login's statistic and by the mailbox's catalogue filter, which
    // the login's cloud load starts and which keeps the catalogue unfiltered then.
    EXPECT_EQ(CountLines("Couldn't parse application version"), c.sent ? 0 : 2);
}

// 1.15 has no exact binary form, so a hundred times it falls just below 115 and truncates to 114,
// where rounding would give 115. 1.29 comes out at 129.
INSTANTIATE_TEST_SUITE_P(Cases, AppVersionTest,
                         ::testing::Values(VersionCase{"OnePointFifteenIs114", "1.15", 114},
                                           VersionCase{"OnePointTwentyNine", "1.29", 129},
                                           VersionCase{"ThreePartsDoNotParse", "1.2.3", {}}),
                         [](const auto& param) { return std::string(param.param.name); });

struct PauseCase {
    const char* name;
    int seconds;
    bool keptLogin;
};
void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }

class BackgroundTest : public OnlineTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(BackgroundTest, ALongPauseLogsOut) {
    const PauseCase& c = GetParam();
    // The test sets this clock by hand, so a pause of five minutes takes no real time.
    auto& clock = engine::Scenes::Active()->CreateObject("Time").AddComponent<DateTimeManager>();
    const int64_t t0 = DateTimeManager::ToTicks(DateTimeManager::UtcNow());
    clock.SetTime(t0);
    ASSERT_TRUE(LogIn(false, false));
    controller->OnPause(true);
    // A tick is 100 nanoseconds, ten million to the second. 300 seconds are 3,000,000,000 ticks,
    // more than a 32-bit int holds, so the widening must come before the multiplication.
    clock.SetTime(t0 + int64_t{c.seconds} * 10'000'000);
    controller->OnPause(false);
    EXPECT_EQ(LoginController::LoggedIn(), c.keptLogin);
    EXPECT_EQ(platform::GameBackend::Instance().IsLoggedIn(), c.keptLogin);
    EXPECT_EQ(CountLines("ForgetAllCredentials"), c.keptLogin ? 0 : 1);
}

// The two cases sit on either side of the limit: exactly 300 seconds still keep the login, one
// more ends it.
INSTANTIATE_TEST_SUITE_P(Cases, BackgroundTest,
                         ::testing::Values(PauseCase{"ThreeHundredSecondsKeep", 300, true},
                                           PauseCase{"ThreeHundredAndOneLogOut", 301, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(OnlineTest, TheFastPathLoadsNeitherCloudNorMailButIsReady) {
    int ready = 0;
    // Added before the login, or the event could fire with nobody listening.
    PlayFabManager::OnReady.AddLambda([&] { ++ready; });
    ASSERT_TRUE(LogIn(false, false));
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(CountLines("EnsureLoad"), 0);
    EXPECT_EQ(CountLines("Load Mailbox"), 0);
}

TEST_F(OnlineTest, AFirstStartShowsBothChoicesAndNoChangeButton) {
    EXPECT_TRUE(controller->GuestView->activeSelf());
    EXPECT_TRUE(controller->SocialView->activeSelf());
    EXPECT_FALSE(controller->ChangeButton->activeSelf());
}

TEST_F(OnlineTest, ASecondLoginDuringOneJoinsItAndAsksForTheCloud) {
    int ready = 0;
    PlayFabManager::OnReady.AddLambda([&] { ++ready; });
    LoginController::Login(false);
    RunFrames(1);
    controller->PressedGuest();
    LoginController::Login(true);  // while the first runs
    EXPECT_TRUE(RunUntil([] { return LoginController::LoggedIn(); }));
    // The extra frames let a second routine or a second cloud load appear before the counts are
    // taken.
    RunFrames(120);
    EXPECT_EQ(ready, 1) << "one routine";
    EXPECT_EQ(CountLines("EnsureLogin:"), 1);
    EXPECT_EQ(CountLines("EnsureLoad: Success"), 1) << "the joined request's cloud load";
    EXPECT_EQ(CountLines("Load Mailbox"), 1);
}

}  // namespace
}  // namespace dusk::test
