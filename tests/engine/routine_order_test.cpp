// The order routines resume in: start order within every phase, whatever they wait for, and
// what routines started, stopped or finished earlier in the same phase see. Seeded battles
// depend on this order.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "tests/support/EngineTest.h"

using namespace dusk::engine;

namespace routine_order {

struct OrderHost : Behaviour {};

// Tells the routine phase from the end-of-frame one: set by the late hook, cleared by the tick.
bool g_afterLate = false;
struct PhaseMarker : Behaviour {
    void OnTick() override { g_afterLate = false; }
    void OnLateTick() override { g_afterLate = true; }
};

struct Resumed {
    uint64_t frame;
    char phase;  // 'P' physics step, 'R' routine phase, 'E' end of frame
    int id;
};

class RoutineOrder : public dusk::test::EngineTest {
  public:
    void SetUp() override {
        EngineTest::SetUp();
        LoadEmptyScene();
        SceneObject& o = Scenes::Active()->CreateObject("host");
        o.AddComponent<PhaseMarker>();
        host = &o.AddComponent<OrderHost>();
        g_afterLate = false;
    }
    void Note(int id) {
        const char phase = Time::inPhysicsStep() ? 'P' : g_afterLate ? 'E' : 'R';
        log.push_back({Time::frameCount(), phase, id});
    }
    // Routine `id` awaits each of `waits` in turn and notes every resumption.
    RoutineHandle StartScript(int id, std::vector<std::function<detail::WaitAwaiter()>> waits) {
        return host->StartRoutine(
            [](RoutineOrder* self, int n,
               std::vector<std::function<detail::WaitAwaiter()>> ws) -> Routine<> {
                for (auto& w : ws) {
                    co_await w();
                    self->Note(n);
                }
            }(this, id, std::move(waits)));
    }
    std::vector<int> IdsAt(uint64_t frame, char phase) const {
        std::vector<int> ids;
        for (const Resumed& r : log)
            if (r.frame == frame && r.phase == phase) ids.push_back(r.id);
        return ids;
    }
    OrderHost* host = nullptr;
    std::vector<Resumed> log;
};

using Wait = std::function<detail::WaitAwaiter()>;
const Wait kNext = [] { return NextFrame(); };
const Wait kEnd = [] { return EndOfFrame(); };
const Wait kStep = [] { return NextPhysicsStep(); };
Wait Secs(double s) {
    return [s] { return Seconds(s); };
}
Wait RealSecs(double s) {
    return [s] { return RealSeconds(s); };
}
Wait UntilFrame(uint64_t f) {
    return [f] { return Until([f] { return Time::frameCount() >= f; }); };
}

TEST_F(RoutineOrder, ReadyRoutinesResumeInStartOrderWhateverTheyWaitFor) {
    // Frames of 0.05 s, so two or three physics steps of 0.02 s a frame. Later starters come
    // due first, and waits of every kind meet on frames 4 and 6, so an order by due time or by
    // kind would show.
    StartScript(0, {Secs(0.3), kNext});
    StartScript(1, {kNext, kNext, kNext, Secs(0.1)});
    StartScript(2, {UntilFrame(4), Secs(0.1)});
    StartScript(3, {Secs(0.05), Secs(0.15), kNext, kNext});
    StartScript(4, {RealSecs(0.2), RealSecs(0.1)});
    StartScript(5, {kEnd, kEnd, kEnd, kEnd, kNext, kNext});
    StartScript(6, {kStep, kStep, kStep, kNext, kNext});
    StartScript(7, {Secs(0.2), UntilFrame(6)});
    RunFrames(8, 0.05);

    // Every routine ran its whole script.
    const size_t lengths[] = {2, 4, 2, 4, 2, 6, 5, 2};
    for (int id = 0; id < 8; ++id) {
        SCOPED_TRACE(id);
        size_t n = 0;
        for (const Resumed& r : log) n += r.id == id;
        EXPECT_EQ(n, lengths[id]);
    }
    // Within one phase of one frame, start order.
    for (uint64_t f = 1; f <= 8; ++f)
        for (char phase : {'P', 'R', 'E'}) {
            SCOPED_TRACE(std::to_string(f) + phase);
            std::vector<int> ids = IdsAt(f, phase);
            EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
            // Several physics steps may run in one frame; the other phases run once.
            if (phase != 'P') {
                EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "twice";
            }
        }
    // Frame 4: a condition, two timers set at different times, a real-time one, a next frame.
    EXPECT_EQ(IdsAt(4, 'R'), (std::vector<int>{2, 3, 4, 6, 7}));
    // Frame 6: the timer set first comes due with later ones, a next frame and a condition.
    EXPECT_EQ(IdsAt(6, 'R'), (std::vector<int>{0, 2, 3, 4, 5, 7}));
    EXPECT_EQ(IdsAt(1, 'E'), (std::vector<int>{5}));
    EXPECT_EQ(IdsAt(2, 'P'), (std::vector<int>{6}));
    EXPECT_EQ(Engine::Get().routineCount(), 0u);
}

// What a routine sees of the others resumed before it in the same phase.
struct SameFrameCase {
    const char* name;
    // Starts the routines; `flag` is shared between them.
    std::function<void(RoutineOrder&, bool& flag)> start;
    std::vector<std::pair<uint64_t, int>> expected;  // (frame, id) resumptions in order
};

TEST_F(RoutineOrder, SameFrameInteractionsTable) {
    const SameFrameCase cases[] = {
        {"a routine stopped by an earlier one that frame does not run",
         [](RoutineOrder& t, bool&) {
             auto victim = std::make_shared<RoutineHandle>();
             t.host->StartRoutine(
                 [](RoutineOrder* o, std::shared_ptr<RoutineHandle> v) -> Routine<> {
                     co_await NextFrame();
                     o->host->StopRoutine(*v);
                     o->Note(0);
                 }(&t, victim));
             *victim = t.StartScript(1, {kNext, kNext});
         },
         {{1, 0}}},
        {"a routine stopped by a later one has run that frame",
         [](RoutineOrder& t, bool&) {
             RoutineHandle victim = t.StartScript(0, {kNext, kNext});
             t.host->StartRoutine([](RoutineOrder* o, RoutineHandle v) -> Routine<> {
                 co_await NextFrame();
                 o->host->StopRoutine(v);
                 o->Note(1);
             }(&t, victim));
         },
         {{1, 0}, {1, 1}}},
        {"a condition sees what an earlier routine did that frame",
         [](RoutineOrder& t, bool& flag) {
             t.host->StartRoutine([](RoutineOrder* o, bool* f) -> Routine<> {
                 co_await NextFrame();
                 *f = true;
                 o->Note(0);
             }(&t, &flag));
             t.StartScript(1, {[&flag] { return Until([&flag] { return flag; }); }});
         },
         {{1, 0}, {1, 1}}},
        {"a condition waits a frame for what a later routine does",
         [](RoutineOrder& t, bool& flag) {
             t.StartScript(0, {[&flag] { return Until([&flag] { return flag; }); }});
             t.host->StartRoutine([](RoutineOrder* o, bool* f) -> Routine<> {
                 co_await NextFrame();
                 *f = true;
                 o->Note(1);
             }(&t, &flag));
         },
         {{1, 1}, {2, 0}}},
        {"awaiting a routine resumes the frame it ends when its turn comes after it",
         [](RoutineOrder& t, bool&) {
             auto awaited = std::make_shared<RoutineHandle>();
             t.host->StartRoutine(
                 [](RoutineOrder* o, std::shared_ptr<RoutineHandle> h) -> Routine<> {
                     co_await NextFrame();
                     co_await *h;  // its turn comes before the awaited one ends
                     o->Note(1);
                 }(&t, awaited));
             *awaited = t.StartScript(0, {kNext, kNext});
             t.host->StartRoutine([](RoutineOrder* o, RoutineHandle h) -> Routine<> {
                 co_await h;
                 o->Note(2);
             }(&t, *awaited));
         },
         {{1, 0}, {2, 0}, {2, 2}, {3, 1}}},
        {"a routine started in the routine phase waits for the next frame",
         [](RoutineOrder& t, bool&) {
             t.host->StartRoutine([](RoutineOrder* o) -> Routine<> {
                 co_await NextFrame();
                 o->Note(0);
                 o->StartScript(2, {kNext, [] { return Until([] { return true; }); }});
                 o->StartScript(3, {[] { return Seconds(1e-9); }});
             }(&t));
             t.StartScript(1, {kNext, kNext});
         },
         {{1, 0}, {1, 1}, {2, 1}, {2, 2}, {2, 3}, {3, 2}}},
        {"an end-of-frame routine that waits for the end of frame again waits a frame",
         [](RoutineOrder& t, bool&) {
             t.StartScript(0, {kEnd, kEnd, kNext, kEnd});
         },
         {{1, 0}, {2, 0}, {3, 0}, {3, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        log.clear();
        bool flag = false;
        c.start(*this, flag);
        RunFrames(4);
        std::vector<std::pair<uint64_t, int>> got;
        for (const Resumed& r : log) got.emplace_back(r.frame, r.id);
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(RoutineOrder, StoppedAndEndlessTimersLeaveTheOthersOnTime) {
    RoutineHandle far = StartScript(0, {Secs(1000)});
    StartScript(1, {[] { return Seconds(std::numeric_limits<double>::quiet_NaN()); }});
    StartScript(2, {Secs(0.5), Secs(0.25)});
    StartScript(3, {Secs(0.25), Secs(0.5)});
    StartScript(4, {RealSecs(std::numeric_limits<double>::infinity())});
    EXPECT_EQ(Engine::Get().routineCount(), 5u);
    host->StopRoutine(far);
    EXPECT_EQ(Engine::Get().routineCount(), 4u);
    RunFrames(60);
    std::vector<std::pair<uint64_t, int>> got;
    for (const Resumed& r : log) got.emplace_back(r.frame, r.id);
    // 0.25 s is frame 15 at 1/60 s, 0.5 s frame 30, 0.75 s frame 45.
    const std::vector<std::pair<uint64_t, int>> expected = {{15, 3}, {30, 2}, {45, 2}, {45, 3}};
    EXPECT_EQ(got, expected);
    // A not-a-number wait and an endless one never end, but stay stoppable.
    EXPECT_EQ(Engine::Get().routineCount(), 2u);
    host->StopAllRoutines();
    EXPECT_EQ(Engine::Get().routineCount(), 0u);
    RunFrames(2);
    EXPECT_EQ(Engine::Get().routineCount(), 0u);
}

}  // namespace routine_order
