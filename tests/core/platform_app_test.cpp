// The application-side platform services: requests that complete on a later frame, the
// online-services core, the store review, opening links, and the version text.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/Scene.h"
#include "platform/app/AppInfo.h"
#include "platform/app/Links.h"
#include "platform/app/OnlineServices.h"
#include "platform/app/Operation.h"
#include "platform/app/StoreReview.h"
#include "tests/support/EngineTest.h"

namespace dusk {
namespace {

using platform::Operation;

class PlatformAppTest : public test::EngineTest {};

TEST_F(PlatformAppTest, WorkerResultsArriveAtTheNextFrameStartInSeededRuns) {
    auto old = engine::Application::seed;
    engine::Application::seed = 7;
    Operation<int> op = platform::RunOnWorker([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        return 42;
    });
    int seen = 0;
    op.Then([&](const Operation<int>& done) { seen = done.Get(); });
    EXPECT_FALSE(op.IsDone());
    RunFrames(1);  // waits for the worker: a replay sees the value on the same frame
    EXPECT_TRUE(op.IsDone());
    EXPECT_EQ(seen, 42);

    Operation<int> failing = platform::RunOnWorker([]() -> int { throw std::runtime_error("no"); });
    RunFrames(1);
    EXPECT_TRUE(failing.Failed());
    EXPECT_EQ(failing.Error(), "no");
    EXPECT_THROW(failing.Get(), platform::OperationError);
    engine::Application::seed = old;
}

// Awaits an operation in a routine, as the start-up chain does.
class Waiter : public engine::Behaviour {
  public:
    Operation<std::string> op;
    std::string got;
    void OnStart() override {
        StartRoutine(
            [](Waiter* self) -> engine::Routine<> { self->got = co_await self->op; }(this));
    }
};

TEST_F(PlatformAppTest, RoutinesAwaitOperations) {
    auto& w = LoadEmptyScene().CreateObject("W").AddComponent<Waiter>();
    w.op = platform::CompleteNextFrame(std::string("done"));
    EXPECT_FALSE(w.op.IsDone()) << "never within the call";
    RunFrames(2);
    EXPECT_EQ(w.got, "done");
}

TEST_F(PlatformAppTest, OnlineServicesInitialiseOnceOnALaterFrame) {
    using platform::ServicesState;
    EXPECT_EQ(platform::OnlineServices::State(), ServicesState::Uninitialized);
    Operation<> bad = platform::OnlineServices::Initialize({"no such/name"});
    EXPECT_EQ(platform::OnlineServices::State(), ServicesState::Initializing);
    RunFrames(1);
    EXPECT_TRUE(bad.Failed());
    EXPECT_EQ(platform::OnlineServices::State(), ServicesState::Uninitialized) << "may try again";

    Operation<> first = platform::OnlineServices::Initialize({});
    Operation<> again = platform::OnlineServices::Initialize({"staging"});
    RunFrames(1);
    EXPECT_TRUE(first.IsDone() && !first.Failed());
    EXPECT_TRUE(again.IsDone() && !again.Failed());
    EXPECT_EQ(platform::OnlineServices::State(), ServicesState::Initialized);
    EXPECT_EQ(platform::OnlineServices::EnvironmentName(), "production") << "initialised once";
}

TEST_F(PlatformAppTest, AReviewFlowIsRequestedThenLaunchedOnce) {
    using platform::ReviewErrorCode;
    auto& review = platform::StoreReview::Instance();
    auto request = review.RequestReviewFlow();
    RunFrames(1);
    ASSERT_TRUE(request.IsDone());
    ASSERT_EQ(request.Get().error, ReviewErrorCode::NoError);
    ASSERT_TRUE(request.Get().info);
    auto launch = review.LaunchReviewFlow(*request.Get().info);
    auto twice = review.LaunchReviewFlow(*request.Get().info);
    RunFrames(1);
    EXPECT_EQ(launch.Get(), ReviewErrorCode::NoError);
    EXPECT_EQ(twice.Get(), ReviewErrorCode::InvalidRequest);
    EXPECT_EQ(platform::ToString(twice.Get()), "InvalidRequest");
    EXPECT_EQ(dynamic_cast<platform::EmbeddedStoreReview&>(review).launches(), 1);
}

TEST_F(PlatformAppTest, LinksAreRecordedUntilTheOpenerIsEnabled) {
    using platform::Links;
    EXPECT_FALSE(Links::OpenerEnabled());
    EXPECT_TRUE(Links::OpenURL("https://example.test/page?a=1&b=2"));
    EXPECT_TRUE(Links::OpenStorePage());
    EXPECT_EQ(Links::Requests(),
              (std::vector<std::string>{
                  "https://example.test/page?a=1&b=2",
                  "https://store.quillmoss.com/details?id=com.quillmoss.duskbinder"}));
}

TEST_F(PlatformAppTest, OnlyWebAddressesOpen) {
    using platform::Links;
    for (const char* bad :
         {"file:///etc/passwd", "javascript:alert(1)", "--help", "https://", "https:///path",
          "https://a.test/two words", "https://a.test/\n", "mailto:someone@example.test", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Links::OpenURL(bad));
    }
    EXPECT_TRUE(Links::Requests().empty());
    EXPECT_TRUE(Links::IsOpenable("HTTP://A.TEST"));
}

TEST_F(PlatformAppTest, TheOpenerGetsTheAddressAsItsOnlyArgumentWithoutAShell) {
    // A stand-in opener on PATH that writes down its arguments.
    auto dir =
        std::filesystem::temp_directory_path() / ("dusk_opener_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto out = dir / "args.txt";
    {
        std::ofstream script(dir / "xdg-open");
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" << out.string() << ".tmp\"\n"
               << "mv \"" << out.string() << ".tmp\" \"" << out.string() << "\"\n";
    }
    std::filesystem::permissions(dir / "xdg-open", std::filesystem::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);

    const std::string address = "https://a.test/x;touch$(id)`id`|&&'\"*";
    platform::Links::EnableOpener(true);
    EXPECT_TRUE(platform::Links::OpenURL(address));
    for (int i = 0; i < 200 && !std::filesystem::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ::setenv("PATH", oldPath.c_str(), 1);

    std::ifstream in(out);
    std::string count, arg;
    std::getline(in, count);
    std::getline(in, arg);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(arg, address);
    EXPECT_TRUE(platform::Links::Requests().empty());
    std::filesystem::remove_all(dir);
}

struct VersionCase {
    const char* name;
    const char* text;
    std::optional<double> value;
};
void PrintTo(const VersionCase& c, std::ostream* os) { *os << c.name; }

class VersionText : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionText, ReadsAsADecimalNumberOrNothing) {
    EXPECT_EQ(platform::AppInfo::ParseVersion(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Versions, VersionText,
                         ::testing::Values(VersionCase{"Decimal", "1.27", 1.27},
                                           VersionCase{"PaddedWhole", " 2 ", 2.0},
                                           VersionCase{"BelowOne", "0.1", 0.1},
                                           VersionCase{"Negative", "-1.5", -1.5},
                                           VersionCase{"LeadingPoint", ".5", 0.5},
                                           VersionCase{"TwoPoints", "0.1.0", std::nullopt},
                                           VersionCase{"Comma", "1,5", std::nullopt},
                                           VersionCase{"Exponent", "1e3", std::nullopt},
                                           VersionCase{"NotANumber", "nan", std::nullopt},
                                           VersionCase{"Empty", "", std::nullopt},
                                           VersionCase{"Prefixed", "v1", std::nullopt}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PlatformAppTest, TheApplicationFacts) {
    EXPECT_EQ(platform::AppInfo::Identifier(), "com.quillmoss.duskbinder");
    const std::string built = platform::AppInfo::Version();
    platform::AppInfo::SetVersion("3.5");
    EXPECT_EQ(platform::AppInfo::Version(), "3.5");
    engine::Engine::Get().Reset();
    EXPECT_EQ(platform::AppInfo::Version(), built);
}

}  // namespace
}  // namespace dusk
