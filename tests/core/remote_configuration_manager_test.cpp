// The two passes of the remote configuration: the redirect environment chooses the environment
// for the running version, then that one is fetched and announced.
#include <gtest/gtest.h>

#include "core/config/RemoteConfigurationManager.h"
#include "platform/remote/EmbeddedRemoteConfig.h"
#include "tests/core/RemoteConfigTest.h"

namespace dusk {
namespace {

using test::LinesStartingWith;

using platform::ConfigOrigin;
using platform::ConfigRequestStatus;
using platform::RemoteConfigService;
using platform::RuntimeConfig;
using test::kBuiltinEnv;
using test::kRedirectEnv;

// Records the environment of every fetch, then lets the game's own service do it.
class RecordingService : public platform::EmbeddedRemoteConfig {
  public:
    using EmbeddedRemoteConfig::EmbeddedRemoteConfig;
    void FetchConfigs() override {
        // Noted before the fetch starts and copied, so a later change of environment does not
        // alter the record.
        fetches.push_back(environmentId());
        EmbeddedRemoteConfig::FetchConfigs();
    }
    std::vector<std::string> fetches;
};

// Runs the manager on a recording service and notes what a subscriber finds at each announcement,
// so tests can compare the environments fetched with those announced.
class RemoteConfigurationManagerTest : public test::RemoteConfigTest {
  protected:
    void SetUp() override {
        RemoteConfigTest::SetUp();
        // The version the redirect data is matched against: entries for 1.5 apply, and others such
        // as 1.0 do not.
        platform::AppInfo::SetVersion("1.5");
        // Made after the base set-up, because the default settings take their folders from the
        // root that the tests run in.
        service =
            std::make_shared<RecordingService>(platform::EmbeddedRemoteConfig::DefaultSettings());
        RemoteConfigService::Install(service);
        RemoteConfigurationManager::OnFetchCompleted.AddLambda(
            [this](RemoteConfigurationManager&, const platform::ConfigResponse& r) {
                // Read inside the handler, since what matters is the environment in place at that
                // moment; by the end of the test another fetch may have changed it.
                announced.push_back(RemoteConfigService::Instance().appConfig()->environmentId());
                statuses.push_back(r.status);
            });
    }
    // Dereferences the instance without a check, so the manager asset has to be loadable in each
    // test that calls this.
    RemoteConfigurationManager& Manager() { return *RemoteConfigurationManager::Instance(); }

    std::shared_ptr<RecordingService> service;
    std::vector<std::string> announced;  // the environment in place at each OnFetchCompleted
    std::vector<ConfigRequestStatus> statuses;
};

// --- choosing the environment ---------------------------------------------------------------

struct ChoiceCase {
    const char* name;
    const char* version;
    // Holds the JSON text of the value, so the string "null" is a key that is present with a JSON
    // null, which is a different case from a null pointer.
    const char* redirect;  // the value of "Redirect"; null: the key is absent
    const char* chosen;
    std::vector<std::string> lines;  // the "[Remote Config]" lines, in order
    friend void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }
};

class ChooseEnvironment : public RemoteConfigurationManagerTest,
                          public ::testing::WithParamInterface<ChoiceCase> {};

// Calls the choice directly with a configuration made by hand, so no fetch, frame or file takes
// part and each rule stands alone.
TEST_P(ChooseEnvironment, FollowsTheRedirectRules) {
    const ChoiceCase& c = GetParam();
    RuntimeConfig::Values values;
    if (c.redirect) values["Redirect"] = c.redirect;
    RuntimeConfig config(kRedirectEnv, values);
    EXPECT_EQ(Manager().ChooseEnvironment(config, c.version), c.chosen);
    std::vector<std::string> lines;
    // Keeps only the lines that announce a choice; others, such as those about unreadable data, do
    // not affect the comparison.
    for (const auto& l : LinesStartingWith("[Remote Config] using")) lines.push_back(l);
    EXPECT_EQ(lines, c.lines);
}

const std::string kBuiltinLine =
    std::string("[Remote Config] using hardcoded fallback: ") + kBuiltinEnv;
// The order of the entries matters: two have version 1.5 and the earlier one has to win. The
// versions are numbers, so an app version of "1" finds the entry for 1.0.
const char* kMap =
    R"({"fallbackEnvironment": "remote-fallback", "environments": [
        {"comment": "old build", "id": "old", "version": 2.0},
        {"comment": "first", "id": "first", "version": 1.5},
        {"comment": "second", "id": "second", "version": 1.5},
        {"comment": "oldest", "id": "oldest", "version": 1.0}]})";

// The choice runs from a matching entry to the remote fallback to the built-in one. With the map
// above, "1.5" gives "first" and "3" gives "remote-fallback"; "0.1.0" is no number and skips even
// the remote fallback. JSON null also ends at the built-in one but logs no line.
INSTANTIATE_TEST_SUITE_P(
    Redirect, ChooseEnvironment,
    ::testing::Values(
        ChoiceCase{
            "exact_version", "1", kMap, "oldest", {"[Remote Config] using 1 oldest: oldest"}},
        ChoiceCase{"listed_twice_takes_the_first",
                   "1.5",
                   kMap,
                   "first",
                   {"[Remote Config] using 1.5 first: first"}},
        ChoiceCase{"no_match_takes_the_remote_fallback",
                   "3",
                   kMap,
                   "remote-fallback",
                   {"[Remote Config] using remote fallback: remote-fallback"}},
        ChoiceCase{"empty_object_has_no_list", "1.5", "{}", kBuiltinEnv, {kBuiltinLine}},
        ChoiceCase{
            "missing_key_reads_as_empty_object", "1.5", nullptr, kBuiltinEnv, {kBuiltinLine}},
        ChoiceCase{"null_takes_the_builtin_silently", "1.5", "null", kBuiltinEnv, {}},
        ChoiceCase{"malformed_text", "1.5", R"({"environments": [)", kBuiltinEnv, {kBuiltinLine}},
        ChoiceCase{
            "list_of_the_wrong_kind", "1.5", R"({"environments": 5})", kBuiltinEnv, {kBuiltinLine}},
        ChoiceCase{"entry_of_the_wrong_kind",
                   "1.5",
                   R"({"environments": [{"version": "new"}]})",
                   kBuiltinEnv,
                   {kBuiltinLine}},
        // A version that is not a decimal number cannot be looked up at all.
        ChoiceCase{"unreadable_app_version", "0.1.0", kMap, kBuiltinEnv, {kBuiltinLine}},
        // No match and no remote fallback would mean fetching an environment without a name.
        ChoiceCase{"no_match_and_no_remote_fallback",
                   "3",
                   R"({"environments": []})",
                   kBuiltinEnv,
                   {kBuiltinLine}}),
    [](const auto& p) { return std::string(p.param.name); });

// --- the two passes ---------------------------------------------------------------------------

struct PassCase {
    const char* name;
    std::string redirectFile;          // empty: no file for the redirect environment
    std::string builtinId;             // the manager asset's built-in fallback
    std::vector<std::string> fetches;  // the environments fetched, in order
    std::string announced;             // in place when OnFetchCompleted is raised
    ConfigRequestStatus status;        // of the second pass
    friend void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }
};

class TwoPasses : public RemoteConfigurationManagerTest,
                  public ::testing::WithParamInterface<PassCase> {};

TEST_P(TwoPasses, FetchTheChosenEnvironmentOnceAndAnnounceIt) {
    const PassCase& c = GetParam();
    // The manager asset and the environment files are written before FetchRemote, the first use of
    // the manager in this test.
    WriteManager(kRedirectEnv, c.builtinId);
    if (!c.redirectFile.empty()) WriteEnv(kRedirectEnv, c.redirectFile);
    WriteEnv("prod", R"({"Tuning": {"health": 5}})");
    WriteEnv(kBuiltinEnv, R"({"Tuning": {"health": 1}})");

    RemoteConfigurationManager::FetchRemote();
    EXPECT_FALSE(RemoteConfigurationManager::IsReady());
    RunFrames(1);  // the first pass
    // After the first pass only the environment has been chosen. Being ready or announcing now
    // would hand the redirect environment's values to the game.
    EXPECT_FALSE(RemoteConfigurationManager::IsReady());
    EXPECT_TRUE(announced.empty());
    RunFrames(1);  // the second
    EXPECT_TRUE(RemoteConfigurationManager::IsReady());
    // Ten idle frames give a wrongly started third fetch time to show up in the lists compared
    // below.
    RunFrames(10);  // and nothing after it
    EXPECT_EQ(service->fetches, c.fetches);
    // Compares the whole list, so a second announcement fails as surely as a wrong environment.
    EXPECT_EQ(announced, std::vector<std::string>{c.announced});
    EXPECT_EQ(statuses, std::vector<ConfigRequestStatus>{c.status});
    EXPECT_EQ(service->requestStatus(), c.status);
}

// For version 1.5 the first case fetches the redirect environment and then "prod"; the name
// "other" must not turn up. Where the redirect environment is itself chosen, it is fetched twice
// and the second fetch is announced, so the pass has to be told by something other than the
// environment's name.
INSTANTIATE_TEST_SUITE_P(
    Passes, TwoPasses,
    ::testing::Values(
        PassCase{"version_match",
                 test::RedirectJson("other", {{1.0, "old"}, {1.5, "prod"}}),
                 kBuiltinEnv,
                 {kRedirectEnv, "prod"},
                 "prod",
                 ConfigRequestStatus::Success},
        // Redirect data naming the redirect environment takes one redirect pass, not a loop.
        PassCase{"entry_names_the_redirect_environment",
                 test::RedirectJson("prod", {{1.5, kRedirectEnv}}),
                 kBuiltinEnv,
                 {kRedirectEnv, kRedirectEnv},
                 kRedirectEnv,
                 ConfigRequestStatus::Success},
        PassCase{"builtin_fallback_is_the_redirect_environment",
                 R"({"Redirect": {}})",
                 kRedirectEnv,
                 {kRedirectEnv, kRedirectEnv},
                 kRedirectEnv,
                 ConfigRequestStatus::Success},
        // A failed redirect fetch has no "Redirect" value: the built-in fallback is used.
        PassCase{"redirect_fetch_fails",
                 "",
                 kBuiltinEnv,
                 {kRedirectEnv, kBuiltinEnv},
                 kBuiltinEnv,
                 ConfigRequestStatus::Success},
        // A failed second pass still completes: the game goes on with what it has.
        PassCase{"chosen_environment_fails",
                 test::RedirectJson("other", {{1.5, "missing"}}),
                 kBuiltinEnv,
                 {kRedirectEnv, "missing"},
                 "missing",
                 ConfigRequestStatus::Failed}),
    [](const auto& p) { return std::string(p.param.name); });

// A second round goes back to the redirect environment instead of reusing the earlier choice, so
// changed redirect data would take effect without a restart.
TEST_F(RemoteConfigurationManagerTest, EveryFetchRemoteRepeatsBothPassesAndStaysReady) {
    WriteEnv(kRedirectEnv, test::RedirectJson("prod", {{1.5, "prod"}}));
    WriteEnv("prod", "{}");
    RemoteConfigurationManager::FetchRemote();
    RunFrames(2);
    ASSERT_TRUE(RemoteConfigurationManager::IsReady());
    RemoteConfigurationManager::FetchRemote();
    // Stops between the two passes of the second round, the only moment when a reset of the ready
    // state would show.
    RunFrames(1);
    EXPECT_TRUE(RemoteConfigurationManager::IsReady()) << "never reset";
    RunFrames(1);
    EXPECT_EQ(service->fetches,
              (std::vector<std::string>{kRedirectEnv, "prod", kRedirectEnv, "prod"}));
    EXPECT_EQ(announced, (std::vector<std::string>{"prod", "prod"}));
}

// Both calls start their redirect fetch before either has completed, so two redirect completions
// arrive, and each has to lead to one fetch of "prod".
TEST_F(RemoteConfigurationManagerTest, OverlappingFetchRemotesEachTakeOneRedirectPass) {
    WriteEnv(kRedirectEnv, test::RedirectJson("prod", {{1.5, "prod"}}));
    WriteEnv("prod", "{}");
    RemoteConfigurationManager::FetchRemote();
    RemoteConfigurationManager::FetchRemote();
    // Four frames leave room for the four fetches, even if each frame completed only one.
    RunFrames(4);
    EXPECT_EQ(service->fetches,
              (std::vector<std::string>{kRedirectEnv, kRedirectEnv, "prod", "prod"}));
    // Subscribers never see the redirect environment's values as the game's.
    EXPECT_EQ(announced, (std::vector<std::string>{"prod", "prod"}));
}

// Pairs an origin with the message expected for it; the name is used for the test's name.
struct OriginCase {
    const char* name;
    ConfigOrigin origin;
    const char* line;
    friend void PrintTo(const OriginCase& c, std::ostream* os) { *os << c.name; }
};

class SecondPassLog : public RemoteConfigurationManagerTest,
                      public ::testing::WithParamInterface<OriginCase> {};

// Hands a response to the manager with no fetch before it. With no redirect pass outstanding it
// counts as the final one, so it logs the origin, marks the manager ready and announces once.
TEST_P(SecondPassLog, SaysWhereTheValuesCameFrom) {
    platform::ConfigResponse response;
    response.requestOrigin = GetParam().origin;
    Manager().ApplyRemoteSettings(response);  // the service holds no redirect values
    EXPECT_TRUE(RemoteConfigurationManager::IsReady());
    // Looks at the last line logged, so the message about the origin has to come after any other
    // output of the call.
    EXPECT_EQ(LogTexts().back(), GetParam().line);
    EXPECT_EQ(announced.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Origins, SecondPassLog,
    ::testing::Values(
        OriginCase{"Remote", ConfigOrigin::Remote,
                   "New settings loaded this session; updating values accordingly."},
        OriginCase{"Cached", ConfigOrigin::Cached,
                   "No settings loaded this session; using cached values from a previous session."},
        OriginCase{"Default", ConfigOrigin::Default,
                   "No settings loaded this session; using default values."}),
    [](const auto& p) { return std::string(p.param.name); });

// The game's own files: the redirect environment names an environment for the released
// version, and every environment they name exists.
class GameRemoteFiles : public test::EngineTest {};

// Runs both passes on the files the game ships with, for a low version and a very high one, and
// expects the same environment for both.
TEST_F(GameRemoteFiles, ChooseAnEnvironmentThatExists) {
    auto oldSeed = engine::Application::seed;
    // A fixed seed makes results arrive at set frames, which the two frames per fetch below depend
    // on. The earlier seed is put back at the end.
    engine::Application::seed = 1;
    std::vector<std::string> announced;
    RemoteConfigurationManager::OnFetchCompleted.AddLambda(
        [&](RemoteConfigurationManager&, const platform::ConfigResponse& r) {
            EXPECT_EQ(r.status, ConfigRequestStatus::Success);
            announced.push_back(RemoteConfigService::Instance().appConfig()->environmentId());
        });
    RemoteConfigurationManager& m = *RemoteConfigurationManager::Instance();
    // Version "99" stands for a build the redirect data does not list, so it takes the remote
    // fallback, which has to name the same environment as "0.1" gets.
    for (const char* version : {"0.1", "99"}) {
        platform::AppInfo::SetVersion(version);
        RemoteConfigurationManager::FetchRemote();
        RunFrames(2);
    }
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_EQ(announced[0], announced[1]) << "the remote fallback is the released environment";
    // The redirect environment holds the choice and not the game's values, so ending there would
    // mean the redirect data is wrong.
    EXPECT_NE(announced[0], m.redirectEnvironmentId);
    EXPECT_NE(announced[0], m.fallbackEnvironmentId);
    // No such line means the shipped redirect data settled both versions by itself. The built-in
    // fallback was not used, but its file still has to exist for the time a redirect fetch fails.
    EXPECT_TRUE(LinesStartingWith("[Remote Config] using hardcoded").empty());
    EXPECT_TRUE(engine::Resources::Exists("remote/" + m.fallbackEnvironmentId));
    engine::Application::seed = oldSeed;
}

}  // namespace
}  // namespace dusk
