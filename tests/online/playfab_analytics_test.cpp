// The back-end analytics: each hub report to its player event and body, the stage completions
// it holds back, the answers it logs, and crash reports of exceptions the engine caught.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "battle/flow/AutoBattleController.h"
#include "engine/Behaviour.h"
#include "engine/Dispatch.h"
#include "online/AnalyticsManager.h"
#include "online/PlayFabAnalyticsManager.h"
#include "tests/online/OnlineTest.h"
#include "tests/support/RecordingAnalytics.h"

namespace dusk::test {
namespace {

using idle_analytics::PlayFabAnalyticsManager;
using Strings = std::vector<std::string>;

// The embedded back end, keeping each player event it was asked to write as "name body".
class RecordingBackend : public platform::EmbeddedBackend {
  public:
    using EmbeddedBackend::EmbeddedBackend;
    platform::BackendCall<platform::Done> WritePlayerEvent(const std::string& name,
                                                           const std::string& body) override {
        // Recorded before the call is passed on, so a write that the back end then refuses is in
        // the list too. Tests can therefore check event bodies without logging in.
        events.push_back(name + " " + body);
        return EmbeddedBackend::WritePlayerEvent(name, body);
    }
    Strings events;
};

class PlayFabAnalyticsTest : public OnlineTest {
  protected:
    void SetUp() override {
        OnlineTest::SetUp();
        // A folder of its own keeps its storage apart from that of the back end the base fixture
        // set up.
        recorder = std::make_shared<RecordingBackend>(dir / "Recorded");
        platform::GameBackend::Install(recorder);
        // The inherited `backend` and `recorder` now name the same object, so errors or counts
        // asked of one hold for the other.
        backend = recorder;
        hub = &RecordingAnalytics::StartHub();
        back = &hub->object().AddComponent<PlayFabAnalyticsManager>();
        // One frame lets the new components start before a test reports anything.
        RunFrames(1);
    }
    std::shared_ptr<RecordingBackend> recorder;
    AnalyticsManager* hub = nullptr;
    PlayFabAnalyticsManager* back = nullptr;
};

// The account entries before a login: the default login kind, no id, the test's version.
constexpr const char* kAccount =
    R"("AuthenticationType":"Silent","UserID":null,"AppVersion":"1.5")";
// The doubled braces are fmt's escape for literal ones. Level("player_started_level", 3, 1, 2)
// gives player_started_level {"Level":3,"Kingdom":1,"Difficulty":2,"AutoSpawn":0, followed by the
// account entries. Events are compared as whole strings, so the order of the keys counts as well.
std::string Level(const char* name, int level, int kingdom, int difficulty, int autoSpawn = 0) {
    return fmt::format(R"({} {{"Level":{},"Kingdom":{},"Difficulty":{},"AutoSpawn":{},{}}})", name,
                       level, kingdom, difficulty, autoSpawn, kAccount);
}
// A completion is held back when its level equals that of the last one written, whatever the
// kingdom: 4, 4 writes one event and 4, 5, 4 writes three. A failure in between does not clear the
// remembered level. A 999 is dropped as the first completion but written after a 2.
std::string Completed(int level) { return Level("player_completed_level", level, 0, 0); }

struct WriteCase {
    std::string name;
    // A function and not a finished call, because the cases are built before any fixture has set
    // up the hub that receives the report.
    std::function<void()> report;
    std::function<Strings()> events;
};
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class PlayFabAnalyticsWriteTest : public PlayFabAnalyticsTest,
                                  public ::testing::WithParamInterface<WriteCase> {};

TEST_P(PlayFabAnalyticsWriteTest, EachReportBecomesItsEvent) {
    GetParam().report();
    // No frame runs between report and check, so the write must be asked for within the report
    // call. Comparing the whole list also catches extra events, and an empty list means that
    // nothing was sent.
    EXPECT_EQ(recorder->events, GetParam().events());
}

using AM = AnalyticsManager;
// clang-format off
INSTANTIATE_TEST_SUITE_P(Reports, PlayFabAnalyticsWriteTest, ::testing::Values(
    WriteCase{"StartedWithoutAutobattle", [] { AM::LevelStarted(3, 1, 2); },
              [] { return Strings{Level("player_started_level", 3, 1, 2)}; }},
    WriteCase{"StartedWithAutobattle",
              [] { platform::Preferences::SetInt(battle::AutoBattleController::kPreferenceKey, 1);
                   // The preference is set first because its value at the time of the report
                   // decides AutoSpawn, here the final 1 of the expected event.
                   AM::LevelStarted(3, 1, 2); },
              [] { return Strings{Level("player_started_level", 3, 1, 2, 1)}; }},
    WriteCase{"FirstCompletionOf999", [] { AM::LevelComplete(999, 0, 0); },
              [] { return Strings{}; }},
    WriteCase{"999AfterAnother", [] { AM::LevelComplete(2, 0, 0); AM::LevelComplete(999, 0, 0); },
              [] { return Strings{Completed(2), Completed(999)}; }},
    WriteCase{"SameIndexTwice", [] { AM::LevelComplete(4, 0, 0); AM::LevelComplete(4, 0, 0); },
              [] { return Strings{Completed(4)}; }},
    WriteCase{"SameIndexInAnotherKingdom", [] { AM::LevelComplete(4, 0, 0); AM::LevelComplete(4, 1, 2); },
              [] { return Strings{Completed(4)}; }},
    WriteCase{"FourFiveFour",
              [] { AM::LevelComplete(4, 0, 0); AM::LevelComplete(5, 0, 0); AM::LevelComplete(4, 0, 0); },
              [] { return Strings{Completed(4), Completed(5), Completed(4)}; }},
    WriteCase{"AFailureKeepsTheLastCompletion",
              [] { AM::LevelComplete(4, 0, 0); AM::LevelFail(5, 0, 1); AM::LevelComplete(4, 0, 0); },
              [] { return Strings{Completed(4), Level("player_failed_level", 5, 0, 1)}; }},
    WriteCase{"NecromancerRankUp", [] { AM::RankUp(GeneratorType::BattleNecromancer, 3); },
              [] { return Strings{fmt::format(R"(player_minion_rank_up {{"Rank":3,"Minion":"BattleNecromancer",{}}})", kAccount)}; }},
    WriteCase{"Silent", [] {
                  AM::WaveComplete(3); AM::WaveFail(3); AM::WaveProgression(3); AM::Event("x");
                  AM::BeginRewardedAd("Tombs"); AM::SummonCharge(); AM::CurrentCurrency("Blood", 1); },
              [] { return Strings{}; }}),
    [](const auto& p) { return p.param.name; });
// clang-format on

TEST_F(PlayFabAnalyticsTest, ACrashReportHoldsItsEntriesInOrder) {
    AM::HandleUnhandledException({"std::runtime_error", "boom", "Tile", "/Canvas/Tile", "OnTick"});
    ASSERT_EQ(recorder->events.size(), 1u);
    // The time varies and is matched by its shape only. In the raw string \\n stands for a
    // backslash and the letter n, the escaped line break inside the JSON text.
    const std::regex form(
        R"(crash_report \{"Time":"\d{4}-\d\d-\d\d \d\d:\d\d:\d\d","CurrentScene":"Boot",)"
        R"("Exception":"std::runtime_error: boom\\nat Tile.OnTick on '/Canvas/Tile'",)"
        R"("Message":"boom","StackTrace":"at Tile.OnTick on '/Canvas/Tile'","Source":"Tile",)"
        R"("AuthenticationType":"Silent","UserID":null,"AppVersion":"1.5"\})");
    // regex_match must cover the whole string, so an additional entry at either end fails too.
    EXPECT_TRUE(std::regex_match(recorder->events[0], form)) << recorder->events[0];
}

TEST_F(PlayFabAnalyticsTest, AfterTheLoginEventsCarryThePlayerAndAreStored) {
    ASSERT_TRUE(LogIn(false));
    const std::string id = Auth().PlayFabId();
    AM::RankUp(GeneratorType::Zombie, 2);
    RunFrames(2);
    // Exactly one event also shows that the login wrote none of its own.
    ASSERT_EQ(recorder->events.size(), 1u);
    EXPECT_NE(recorder->events[0].find(R"("UserID":")" + id + "\""), std::string::npos);
    EXPECT_EQ(backend->PlayerEventCount(), 1u);
    EXPECT_GE(CountLines("Success"), 1);
}

// A refused write is logged on the error channel and nothing else happens.
TEST_F(PlayFabAnalyticsTest, ARefusedWriteIsOnlyLogged) {
    AM::LevelStarted(1, 0, 0);  // before the login: the back end refuses it
    RunFrames(2);
    EXPECT_EQ(CountLines("player_started_level: 1001"), 1);
    // The recorder does hold this event, since it notes requests; the count here is of what the
    // back end stored.
    EXPECT_EQ(backend->PlayerEventCount(), 0u);
}

// Throws from the hook or routine a test names.
class Faulty : public engine::Behaviour {
  public:
    bool throwInTick = false;
    void OnTick() override {
        if (throwInTick) {
            // Cleared before the throw so that one failure is raised; otherwise every later tick
            // would throw and the counts of one would not hold.
            throwInTick = false;
            throw std::logic_error("broken tick");
        }
    }
    engine::Routine<> Failing() {
        // Suspending first moves the throw to a later frame, where it leaves a resumed routine and
        // not the call that started it.
        co_await engine::NextFrame();
        throw std::out_of_range("broken routine");
    }
};

class CrashReportTest : public PlayFabAnalyticsTest {
  protected:
    Strings Crashes() const {
        Strings out;
        // Other events may share the list, so the tests count crash reports alone.
        for (const std::string& e : recorder->events)
            if (e.starts_with("crash_report")) out.push_back(e);
        return out;
    }
    Faulty& MakeFaulty() {
        // The object's name is also the path that the stack text quotes.
        engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Faulty");
        return o.AddComponent<Faulty>();
    }
    static bool Holds(const std::string& e, const std::string& part) {
        return e.find(part) != std::string::npos;
    }
};

TEST_F(CrashReportTest, AHookFailureIsReportedWithWhereItWasCaught) {
    MakeFaulty().throwInTick = true;
    RunFrames(2);
    const Strings crashes = Crashes();
    ASSERT_EQ(crashes.size(), 1u);
    // The closing quote is left out on purpose: in the report an escaped line break and the stack
    // text follow the message.
    EXPECT_TRUE(Holds(crashes[0], R"("Exception":"std::logic_error: broken tick)"));
    EXPECT_TRUE(Holds(crashes[0], R"("StackTrace":"at Faulty.OnTick on 'Faulty'")")) << crashes[0];
    EXPECT_TRUE(Holds(crashes[0], R"("Source":"Faulty")"));
}

TEST_F(CrashReportTest, ARoutineFailureIsReported) {
    Faulty& f = MakeFaulty();
    // The routine runs on the faulty behaviour itself, which is how the report can name it as the
    // source.
    f.StartRoutine(f.Failing());
    RunFrames(3);
    const Strings crashes = Crashes();
    ASSERT_EQ(crashes.size(), 1u);
    EXPECT_TRUE(Holds(crashes[0], R"("Message":"broken routine")"));
    EXPECT_TRUE(Holds(crashes[0], R"("Source":"Faulty")"));
}

// A worker's failure met by its continuation reaches the report on the main thread.
TEST_F(CrashReportTest, AWorkerFailureComesThroughTheMainThreadQueue) {
    auto task = engine::Workers::Run([]() -> int { throw std::runtime_error("worker broke"); });
    // Get rethrows the worker's exception inside the continuation. Without this call the failure
    // would stay in the task and no report would be made.
    task.Then([](const auto& t) { t.Get(); });
    ASSERT_TRUE(task.Wait(5));
    // The worker posts its continuation after the result is set: wait on the clock for it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Each pass runs a frame, because the continuation is carried out from the main thread's
    // queue. The deadline turns a report that never comes into a failed test and not a hang.
    while (Crashes().empty() && std::chrono::steady_clock::now() < until) {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A few more frames give a duplicate report the chance to appear before the count.
    RunFrames(3);
    const Strings crashes = Crashes();
    ASSERT_EQ(crashes.size(), 1u);
    EXPECT_TRUE(Holds(crashes[0], R"("Message":"worker broke")"));
    // No behaviour was running when this was caught, so the stack text names the queue in place of
    // a type and hook.
    EXPECT_TRUE(Holds(crashes[0], R"("StackTrace":"at main-thread job")"));
}

// A back end that fails while it is told is logged once, and its failure is no new report.
class ThrowingBackEnd : public engine::Behaviour, public idle_analytics::IAnalyticsManager {
  public:
    int told = 0;
    void OnStart() override { AnalyticsManager::Subscribe(this); }
    // The hub was given a plain pointer to this behaviour, so it must be withdrawn before the
    // object goes.
    void OnDestroy() override { AnalyticsManager::UnSubscribe(this); }
    void HandleUnhandledException(const idle_analytics::UnhandledExceptionArgs&) override {
        // Counted before the throw, so the call is on record although it does not return normally.
        ++told;
        throw std::runtime_error("reporter broke");
    }
};

TEST_F(CrashReportTest, AFailingHandlerIsLoggedNeverReportedAgain) {
    ThrowingBackEnd& bad = hub->object().AddComponent<ThrowingBackEnd>();
    // The handler subscribes in its start hook, so a frame must pass before the failure is raised.
    RunFrames(1);
    MakeFaulty().throwInTick = true;
    // More frames than the failure needs: if the handler's own exception were reported, `told`
    // would climb past one.
    RunFrames(3);
    EXPECT_EQ(bad.told, 1);
    EXPECT_EQ(CountLines("caught-error handler failed: reporter broke"), 1);
    // The regular back end still gets its report, although another subscriber threw.
    EXPECT_EQ(Crashes().size(), 1u);
}

TEST_F(CrashReportTest, ADestroyedHubHearsNothing) {
    // After this `hub` and `back` point to destroyed components and must not be used. The recorder
    // is held by a shared pointer and can still be read.
    engine::Engine::DestroyNow(hub->object());
    MakeFaulty().throwInTick = true;
    RunFrames(2);
    EXPECT_TRUE(Crashes().empty());
    EXPECT_EQ(CountLines("broken tick"), 1);  // still logged where it was caught
}

}  // namespace
}  // namespace dusk::test
