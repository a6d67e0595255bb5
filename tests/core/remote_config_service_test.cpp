// The game's own remote-configuration service: environment files, an HTTP address with kept
// answers, and what a failed fetch leaves in place.
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "platform/DataFolder.h"
#include "platform/remote/EmbeddedRemoteConfig.h"
#include "tests/core/LoopbackHttpServer.h"
#include "tests/core/RemoteConfigTest.h"

namespace dusk {
namespace {

using test::LinesStartingWith;

using platform::ConfigOrigin;
using platform::ConfigRequestStatus;
using platform::ConfigResponse;
using platform::EmbeddedRemoteConfig;

// Collects each completed fetch in order, so tests can check how many arrived as well as what the
// last one said.
class RemoteConfigServiceTest : public test::RemoteConfigTest {
  protected:
    void SetUp() override {
        RemoteConfigTest::SetUp();
        platform::RemoteConfigService::FetchCompleted.AddLambda(
            [this](const ConfigResponse& r) { responses.push_back(r); });
    }
    // Without an address the service reads only the environment files, and no cache folder is set.
    // With one, answers are kept under data/RemoteConfig, where the tests look for them or plant
    // them.
    std::shared_ptr<EmbeddedRemoteConfig> Make(std::string address = {}) {
        EmbeddedRemoteConfig::Settings s;
        s.folder = root / "remote";
        s.address = std::move(address);
        if (!s.address.empty()) s.cacheFolder = root / "data" / "RemoteConfig";
        s.timeoutSeconds = 5;
        return std::make_shared<EmbeddedRemoteConfig>(s);
    }
    // Fetches `env` and runs frames until it completed.
    void FetchNow(EmbeddedRemoteConfig& service, const std::string& env) {
        // Counts from the present size, so the helper can be used several times in one test. A
        // failed assertion in here leaves only the helper; the calling test carries on.
        const size_t before = responses.size();
        service.SetEnvironmentID(env);
        service.FetchConfigs();
        RunFrames(1);
        ASSERT_EQ(responses.size(), before + 1);
    }
    std::vector<ConfigResponse> responses;
};

TEST_F(RemoteConfigServiceTest, AFetchCompletesOnTheNextFrameWithTheEnvironmentsValues) {
    WriteEnv("prod", R"({"App Values": {"version": {"android": 2}}, "Plain": 5})");
    auto service = Make();
    EXPECT_EQ(service->requestStatus(), ConfigRequestStatus::None);
    service->SetEnvironmentID("prod");
    service->FetchConfigs();
    // The status changes within the call, while the completion waits for the next frame. A caller
    // can therefore subscribe after starting a fetch and still be told.
    EXPECT_EQ(service->requestStatus(), ConfigRequestStatus::Pending);
    EXPECT_TRUE(responses.empty()) << "never within the call";
    RunFrames(1);
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_EQ(responses[0].status, ConfigRequestStatus::Success);
    EXPECT_EQ(responses[0].requestOrigin, ConfigOrigin::Remote);
    EXPECT_EQ(service->requestStatus(), ConfigRequestStatus::Success);
    auto config = service->appConfig();
    EXPECT_EQ(config->environmentId(), "prod");
    // Values are handed out as compact JSON text whatever their kind: an object loses its spaces
    // and the number 5 becomes "5".
    EXPECT_EQ(config->GetJson("App Values"), R"({"version":{"android":2}})");
    EXPECT_EQ(config->GetJson("Plain"), "5");
    // An absent key is no error. It reads as an empty object unless the caller passes another
    // default, such as "[]" for a list.
    EXPECT_EQ(config->GetJson("Absent"), "{}");
    EXPECT_EQ(config->GetJson("Absent", "[]"), "[]");
    EXPECT_EQ(config->GetKeys(), (std::vector<std::string>{"App Values", "Plain"}));
}

// One way for an environment to be unusable: no file, bad content, or an id that is refused. The
// file is a std::string because one case puts its text together from repeated brackets.
struct BrokenCase {
    const char* name;
    const char* env;
    std::string file;  // empty: no file
    friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }
};

class BrokenEnvironment : public RemoteConfigServiceTest,
                          public ::testing::WithParamInterface<BrokenCase> {};

// Breaks the environment twice: first with nothing fetched before, where no values are left, then
// after a good fetch, where the good values stay.
TEST_P(BrokenEnvironment, FailsAndKeepsTheValuesOfThisRunOrNone) {
    const BrokenCase& c = GetParam();
    if (!c.file.empty()) WriteEnv(c.env, c.file);
    // Seen from the environments' folder, the id "../secret" would lead to this file. If it were
    // read, the list of keys checked below would not be empty.
    Write("secret.json", R"({"Key": 1})");  // outside the environments' folder
    auto service = Make();

    FetchNow(*service, c.env);
    EXPECT_EQ(responses.back().status, ConfigRequestStatus::Failed);
    EXPECT_EQ(responses.back().requestOrigin, ConfigOrigin::Default);
    // Even a failed fetch moves the configuration on to the requested environment, with no keys,
    // so values are not shown under another environment's name.
    EXPECT_EQ(service->appConfig()->environmentId(), c.env);
    EXPECT_TRUE(service->appConfig()->GetKeys().empty());
    EXPECT_FALSE(LinesStartingWith("remote config: fetching").empty());

    // The ids "../secret" and "" end here: they are refused as ids, so there is no good fetch to
    // follow up.
    if (!platform::IsEnvironmentId(c.env)) return;
    // Values fetched earlier in the run stay when the same environment later breaks.
    WriteEnv(c.env, R"({"Key": 1})");
    FetchNow(*service, c.env);
    ASSERT_EQ(responses.back().status, ConfigRequestStatus::Success);
    // Repeats the original fault, either by writing the same bad content again or by deleting the
    // file where the case had none.
    if (!c.file.empty())
        WriteEnv(c.env, c.file);
    else
        std::filesystem::remove(root / "remote" / (std::string(c.env) + ".json"));
    FetchNow(*service, c.env);
    EXPECT_EQ(responses.back().status, ConfigRequestStatus::Failed);
    // Cached here means values from earlier in this run: the service was made without an address,
    // so it has no cache folder to read from.
    EXPECT_EQ(responses.back().requestOrigin, ConfigOrigin::Cached);
    EXPECT_EQ(service->appConfig()->GetJson("Key"), "1");
}

// The deeply nested text has 100 opening and 100 closing brackets and is well formed, so its depth
// alone makes it fail.
INSTANTIATE_TEST_SUITE_P(Files, BrokenEnvironment,
                         ::testing::Values(BrokenCase{"missing_file", "prod", ""},
                                           BrokenCase{"malformed", "prod", R"({"Key": )"},
                                           BrokenCase{"not_an_object", "prod", "[1, 2]"},
                                           BrokenCase{"nested_too_deeply", "prod",
                                                      "{\"Key\": " + std::string(100, '[') +
                                                          std::string(100, ']') + "}"},
                                           BrokenCase{"climbing_id", "../secret", ""},
                                           BrokenCase{"empty_id", "", ""}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(RemoteConfigServiceTest, CompletionsFollowTheOrderOfTheFetches) {
    // The first answer is slow; without the order the later environment would be replaced.
    test::LoopbackHttpServer server([](const std::string& path) {
        // The requested path is the environment id with ".json" added, which lets one server give
        // each environment its own answer and delay.
        if (path == "/slow.json") return test::HttpAnswer{200, R"({"Key": "slow"})", 300};
        return test::HttpAnswer{200, R"({"Key": "fast"})"};
    });
    engine::Application::seed.reset();  // hand results over as they come
    auto service = Make(server.address());
    service->SetEnvironmentID("slow");
    service->FetchConfigs();
    service->SetEnvironmentID("fast");
    service->FetchConfigs();
    // With the seed cleared, a fixed number of frames no longer guarantees an answer, so this
    // polls. It gives up after 500 rounds of 5 ms, at least 2.5 seconds, and the assertion below
    // then fails.
    for (int i = 0; i < 500 && responses.size() < 2; ++i) {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(responses.size(), 2u);
    // The slow answer is reported first although the fast one was ready before it. The last
    // completion then belongs to the last fetch, which leaves "fast" in place.
    EXPECT_EQ(responses[0].body, R"({"Key": "slow"})");
    EXPECT_EQ(service->appConfig()->environmentId(), "fast");
    EXPECT_EQ(service->requestStatus(), ConfigRequestStatus::Success);
}

TEST_F(RemoteConfigServiceTest, AnAnswerFromTheAddressIsKeptForLaterRuns) {
    test::LoopbackHttpServer server([](const std::string&) {
        return test::HttpAnswer{200, R"({"Key": "served"})"};
    });
    auto service = Make(server.address());
    EXPECT_EQ(service->sourceAddress(), server.address());
    FetchNow(*service, "prod");
    EXPECT_EQ(responses.back().status, ConfigRequestStatus::Success);
    EXPECT_EQ(responses.back().requestOrigin, ConfigOrigin::Remote);
    // Header names are looked up in lower case.
    EXPECT_EQ(responses.back().headers.at("content-type"), "application/json");
    // The result is JSON text, so a string value keeps its quotes.
    EXPECT_EQ(service->appConfig()->GetJson("Key"), R"("served")");
    // The kept file is named after the environment, so answers for different environments do not
    // overwrite each other.
    EXPECT_TRUE(std::filesystem::exists(root / "data" / "RemoteConfig" / "prod.json"));
}

// One way for the address to fail, together with what is at hand to fall back on. The kept answer,
// the game's file and the served answer hold different values for "Key", so the value read tells
// the source.
struct AddressCase {
    const char* name;
    int status;  // 0: nothing listens
    const char* body;
    bool keptAnswer;  // an earlier run kept an answer
    bool gameFile;    // the game has its own file for the environment
    ConfigOrigin origin;
    const char* key;  // the value of "Key" afterwards, "{}" when none
    friend void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.name; }
};

class AddressFails : public RemoteConfigServiceTest,
                     public ::testing::WithParamInterface<AddressCase> {};

// A fallback supplies values but does not turn the fetch into a success: the status is Failed in
// every case, and only the origin and the value differ.
TEST_P(AddressFails, FallsBackToTheKeptAnswerThenTheGamesFile) {
    const AddressCase& c = GetParam();
    // Written before the service exists, in the place where a successful fetch would have left it.
    if (c.keptAnswer) Write("data/RemoteConfig/prod.json", R"({"Key": "kept"})");
    if (c.gameFile) WriteEnv("prod", R"({"Key": "game"})");
    std::unique_ptr<test::LoopbackHttpServer> server;
    // Used as it is when the status is 0; otherwise the address of a real server replaces it.
    std::string address = test::LoopbackHttpServer::ClosedAddress();
    if (c.status) {
        // The pointer is declared outside this block so that the server keeps listening until the
        // test ends.
        server = std::make_unique<test::LoopbackHttpServer>([&c](const std::string&) {
            return test::HttpAnswer{c.status, c.body};
        });
        address = server->address();
    }
    auto service = Make(address);
    FetchNow(*service, "prod");
    EXPECT_EQ(responses.back().status, ConfigRequestStatus::Failed);
    EXPECT_EQ(responses.back().requestOrigin, c.origin);
    EXPECT_EQ(service->appConfig()->GetJson("Key"), c.key);
    if (c.keptAnswer) {
        // Compares the raw bytes, spacing included, so even writing the same values again in
        // compact form would be noticed.
        const auto kept = platform::ReadFileBytes(root / "data" / "RemoteConfig" / "prod.json");
        EXPECT_EQ(std::string(kept.begin(), kept.end()), R"({"Key": "kept"})") << "not replaced";
    }
}

// With both sources present the kept answer wins over the game's file. An answer with status 200
// can fail as well: {"Other": 1} lacks the "Key" of the game's file, so it is dropped as a whole
// and "Key" reads "game".
INSTANTIATE_TEST_SUITE_P(
    Http, AddressFails,
    ::testing::Values(
        AddressCase{"unreachable_with_kept_answer", 0, "", true, true, ConfigOrigin::Cached,
                    R"("kept")"},
        AddressCase{"not_found_uses_the_games_file", 404, "{}", false, true, ConfigOrigin::Default,
                    R"("game")"},
        AddressCase{"malformed_answer", 200, "{\"Key\": ", true, true, ConfigOrigin::Cached,
                    R"("kept")"},
        AddressCase{"nothing_at_hand", 500, "", false, false, ConfigOrigin::Default, "{}"},
        // Answers lacking keys the game's own file holds.
        AddressCase{"empty_answer", 200, "{}", true, true, ConfigOrigin::Cached, R"("kept")"},
        AddressCase{"answer_without_a_key", 200, R"({"Other": 1})", false, true,
                    ConfigOrigin::Default, R"("game")"}),
    [](const auto& p) { return std::string(p.param.name); });

// An answer padded with keys the game never reads is still used (it holds the game's own),
// but one warning says so, naming how many and the first.
TEST_F(RemoteConfigServiceTest, UnknownKeysInAnAnswerAreWarnedOfOnce) {
    // Builds one object with the known key and then "junk0" to "junk19999", which makes exactly
    // the 20000 unknown keys named in the warning.
    std::string body = R"({"Key": "served")";
    for (int i = 0; i < 20000; ++i) body += ",\"junk" + std::to_string(i) + "\": 1";
    body += "}";
    // The game's own file decides what counts as known: "Key" is in it and the junk keys are not.
    WriteEnv("prod", R"({"Key": "game"})");
    test::LoopbackHttpServer server([&body](const std::string&) {
        return test::HttpAnswer{200, body};
    });
    auto service = Make(server.address());
    FetchNow(*service, "prod");
    EXPECT_EQ(service->appConfig()->GetJson("Key"), R"("served")");
    const auto warned = LinesStartingWith("remote config: the answer holds 20000 key(s)");
    ASSERT_EQ(warned.size(), 1u);
    EXPECT_NE(warned[0].find("\"junk0\" first"), std::string::npos) << warned[0];
    // The same answer again adds one more warning, two in all. The extra frame after it would show
    // a repeat that came late.
    FetchNow(*service, "prod");
    RunFrames(1);
    EXPECT_EQ(LinesStartingWith("remote config: the answer holds").size(), 2u) << "once per answer";
}

TEST_F(RemoteConfigServiceTest, TheAddressSettingMustBeHttp) {
    const char* old = std::getenv(EmbeddedRemoteConfig::kAddressSetting);
    // Copied into a string because setenv may invalidate the text that getenv returned. The old
    // pointer is used later only to tell whether the variable was set.
    std::string saved = old ? old : "";
    ::setenv(EmbeddedRemoteConfig::kAddressSetting, "file:///etc", 1);
    EXPECT_TRUE(EmbeddedRemoteConfig::DefaultSettings().address.empty());
    EXPECT_FALSE(LinesStartingWith("remote config: DUSK_REMOTE_CONFIG_URL").empty());
    ::setenv(EmbeddedRemoteConfig::kAddressSetting, "https://config.test/game/", 1);
    auto s = EmbeddedRemoteConfig::DefaultSettings();
    // The closing slash is dropped, as the path added for an environment begins with its own.
    EXPECT_EQ(s.address, "https://config.test/game");
    // The cache folder goes with an accepted address, and it is the same one the fixture's Make
    // uses.
    EXPECT_EQ(s.cacheFolder, root / "data" / "RemoteConfig");
    EXPECT_EQ(s.folder, root / "remote");
    // Puts the variable back for later tests in the process. A variable that was unset is removed
    // again, since set to an empty string is not the same as unset.
    if (old)
        ::setenv(EmbeddedRemoteConfig::kAddressSetting, saved.c_str(), 1);
    else
        ::unsetenv(EmbeddedRemoteConfig::kAddressSetting);
}

}  // namespace
}  // namespace dusk
