// Routines: synchronous first step, every awaitable, nesting with results, stopping by handle,
// name and deactivation, time scale 0, and exceptions.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "engine/Dispatch.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "tests/support/EngineTest.h"

using namespace dusk::engine;

namespace {

struct Host : Behaviour {};

// Gives each test an empty active scene holding one object with one Host. The scene owns both, so
// `obj` and `host` are plain pointers that must not be used after an engine reset; the tests that
// reset the engine build their own objects instead.
class RoutinesTest : public dusk::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadEmptyScene();
        obj = &Scenes::Active()->CreateObject("host");
        host = &obj->AddComponent<Host>();
    }
    SceneObject* obj = nullptr;
    Host* host = nullptr;
};

// Frame on which a routine resumed after its await, for each awaitable.
struct AwaitCase {
    const char* name;
    // A factory, not a ready awaiter: the routine calls it at its `co_await`, so a timed wait
    // counts from there and not from when the table was built.
    std::function<detail::WaitAwaiter()> await;
    float timeScale;
    uint64_t expectedFrame;  // frames run: 1, 2, ...; the routine starts before frame 1
};

// The timed rows follow from the frame length: 0.5 s is 30 frames of 1/60 s, and at half speed a
// frame adds 1/120 s of scaled time, so 60. Real seconds ignore the scale and take 30 frames even
// at 0. Physics steps are 0.02 s long, more than one frame (0.0167 s) but less than two (0.033 s),
// hence frame 2.
TEST_F(RoutinesTest, AwaitablesResumeOnTheExpectedFrame) {
    // 1/60 s frames.
    const AwaitCase cases[] = {
        {"next frame", [] { return NextFrame(); }, 1, 1},
        {"zero seconds is next frame", [] { return Seconds(0); }, 1, 1},
        {"negative seconds is next frame", [] { return Seconds(-3); }, 1, 1},
        {"0.5 scaled seconds", [] { return Seconds(0.5); }, 1, 30},
        {"0.5 scaled seconds at half speed", [] { return Seconds(0.5); }, 0.5f, 60},
        {"0.5 real seconds at scale 0", [] { return RealSeconds(0.5); }, 0, 30},
        {"end of frame", [] { return EndOfFrame(); }, 1, 1},
        {"physics step", [] { return NextPhysicsStep(); }, 1, 2},  // first step in frame 2
        {"until frame 5", [] { return Until([] { return Time::frameCount() >= 5; }); }, 1, 5},
        {"while below frame 4", [] { return While([] { return Time::frameCount() < 4; }); }, 1, 4},
        {"until already true", [] { return Until([] { return true; }); }, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Expected frames are absolute, so every row needs the frame count to start over. The
        // reset also removes the previous row's objects, which is why the fixture's `host` is not
        // used here.
        Engine::Get().Reset();
        LoadEmptyScene();
        Host& h = Scenes::Active()->CreateObject("h").AddComponent<Host>();
        Time::SetScale(c.timeScale);
        uint64_t resumed = 0;
        // What the routine needs goes in as parameters, which are kept in the coroutine's own
        // frame. The lambda is a temporary that is gone after this statement, so captures would
        // dangle at the first resumption.
        h.StartRoutine([](auto await, uint64_t* out) -> Routine<> {
            co_await await();
            *out = Time::frameCount();
        }(c.await, &resumed));
        // Frames count from 1, so 0 can stand for "not resumed yet". The cap of 200 turns a wait
        // that does not end into a failed check instead of a hang.
        for (int i = 0; i < 200 && resumed == 0; ++i) RunFrames(1);
        EXPECT_EQ(resumed, c.expectedFrame);
    }
}

TEST_F(RoutinesTest, ScaledWaitsFreezeAtTimeScaleZero) {
    bool done = false;
    host->StartRoutine([](bool* d) -> Routine<> {
        co_await Seconds(0.1);
        *d = true;
    }(&done));
    // Set once the wait has begun: the 600 frames that follow are 10 s of real time but add
    // nothing to the 0.1 s wait.
    Time::SetScale(0);
    RunFrames(600);
    EXPECT_FALSE(done);
    Time::SetScale(1);
    // 0.1 s is 6 frames of 1/60 s; the seventh leaves room for rounding.
    RunFrames(7);
    EXPECT_TRUE(done);
}

TEST_F(RoutinesTest, PhysicsStepsStopAtTimeScaleZero) {
    struct Stepper : Behaviour {
        int steps = 0;
        void OnPhysicsStep() override { ++steps; }
    };
    auto& s = obj->AddComponent<Stepper>();
    // One long frame catches up on all the steps it covers: 0.1 s / 0.02 s = 5.
    RunFrames(1, 0.1);
    int before = s.steps;
    EXPECT_EQ(before, 5);
    Time::SetScale(0);
    RunFrames(50, 0.1);
    EXPECT_EQ(s.steps, before);
    EXPECT_FLOAT_EQ(Time::delta(), 0);
    // Scale 0 stops scaled time alone; the unscaled delta still reports the frame's real length.
    EXPECT_NEAR(Time::unscaledDelta(), 0.1, 1e-6);
}

TEST_F(RoutinesTest, RunsSynchronouslyToFirstSuspension) {
    int step = 0;
    host->StartRoutine([](int* s) -> Routine<> {
        *s = 1;
        co_await NextFrame();
        *s = 2;
    }(&step));
    // No frame has run yet, so the 1 was written inside StartRoutine itself.
    EXPECT_EQ(step, 1);
    RunFrames(1);
    EXPECT_EQ(step, 2);
}

Routine<int> Twice(int v) {
    co_await NextFrame();
    co_return v * 2;
}

TEST_F(RoutinesTest, NestedRoutineResultIsReadable) {
    int result = 0;
    // `a` becomes 6 in frame 1, and the second call starts in that same frame, so its wait ends in
    // frame 2 with 12. `*r` is written after both, which is why it still reads 0 after one frame.
    host->StartRoutine([](int* r) -> Routine<> {
        int a = co_await Twice(3);
        int b = co_await Twice(a);
        *r = b;
    }(&result));
    RunFrames(1);
    EXPECT_EQ(result, 0);
    RunFrames(1);
    EXPECT_EQ(result, 12);
}

TEST_F(RoutinesTest, AwaitingAHandleWaitsForThatRoutine) {
    int order = 0, innerAt = 0, outerAt = 0;
    // The shared counter hands out places: the first to finish gets 1, the next 2, and a 0 left
    // over would mean that a routine did not get there.
    RoutineHandle inner = host->StartRoutine([](int* o, int* at) -> Routine<> {
        co_await Seconds(0.1);
        *at = ++*o;
    }(&order, &innerAt));
    host->StartRoutine([](RoutineHandle h, int* o, int* at) -> Routine<> {
        // Unlike a nested routine, the awaited one was started on its own and runs whether or not
        // something waits for it.
        co_await h;
        *at = ++*o;
    }(inner, &order, &outerAt));
    RunFrames(20);
    EXPECT_EQ(innerAt, 1);
    EXPECT_EQ(outerAt, 2);
}

struct StopCase {
    const char* name;
    // Applied between two frames, while the routine is suspended at its `co_await`.
    std::function<void(SceneObject&, Host&, RoutineHandle&)> act;
    bool keepsRunning;
};

TEST_F(RoutinesTest, StoppingTable) {
    const StopCase cases[] = {
        {"object deactivated", [](SceneObject& o, Host&, RoutineHandle&) { o.SetActive(false); },
         false},
        {"parent deactivated",
         [](SceneObject& o, Host&, RoutineHandle&) { o.parent()->SetActive(false); }, false},
        {"object destroyed", [](SceneObject& o, Host&, RoutineHandle&) { Engine::Destroy(o); },
         false},
        {"behaviour disabled only",
         [](SceneObject&, Host& h, RoutineHandle&) { h.SetEnabled(false); }, true},
        {"stopped by handle", [](SceneObject&, Host& h, RoutineHandle& r) { h.StopRoutine(r); },
         false},
        {"stopped by name", [](SceneObject&, Host& h, RoutineHandle&) { h.StopRoutine("count"); },
         false},
        {"stop all", [](SceneObject&, Host& h, RoutineHandle&) { h.StopAllRoutines(); }, false},
        {"other name", [](SceneObject&, Host& h, RoutineHandle&) { h.StopRoutine("other"); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Get().Reset();
        LoadEmptyScene();
        // The routine sits on a child, so that a row can deactivate the parent and leave the
        // child's own active flag alone.
        SceneObject& parent = Scenes::Active()->CreateObject("p");
        SceneObject& o = parent.CreateChild("o");
        Host& h = o.AddComponent<Host>();
        // Shared between the test and the coroutine's frame, so both can still be read once the
        // routine and its object are gone.
        auto count = std::make_shared<int>(0);
        auto cleaned = std::make_shared<bool>(false);
        RoutineHandle r = h.StartRoutine(
            [](std::shared_ptr<int> n, std::shared_ptr<bool> cl) -> Routine<> {
                // The loop below has no exit, so this destructor can run only when the suspended
                // coroutine is destroyed. That makes `cleaned` the proof that stopping releases
                // the routine's locals and does not merely skip its turns.
                struct Cleanup {
                    std::shared_ptr<bool> flag;
                    ~Cleanup() { *flag = true; }
                } guard{cl};
                for (;;) {
                    ++*n;
                    co_await NextFrame();
                }
            }(count, cleaned),
            "count");
        // The count is 3 here: one from the synchronous start and one from each frame. A routine
        // that keeps running reaches 6 after the next three frames, a stopped one stays at 3.
        RunFrames(2);
        // In the row that destroys the object, `o` and `h` must not be used after this call, so
        // the checks below read the handle and the shared values.
        c.act(o, h, r);
        int at = *count;
        RunFrames(3);
        if (c.keepsRunning) {
            EXPECT_EQ(*count, at + 3);
            EXPECT_TRUE(r.IsRunning());
        } else {
            EXPECT_EQ(*count, at);
            EXPECT_FALSE(r.IsRunning());
            EXPECT_TRUE(*cleaned) << "stopping must run the routine's cleanup";
        }
    }
}

// A reset from inside a routine stops the rest of that phase's routines, whatever the phase,
// and the phase goes on over them safely.
TEST_F(RoutinesTest, AResetFromInsideARoutineStopsTheRestOfItsPhase) {
    struct ResetCase {
        const char* name;
        std::function<detail::WaitAwaiter()> await;
    };
    const ResetCase cases[] = {
        {"timers", [] { return Seconds(0.1); }},
        {"next frame", [] { return NextFrame(); }},
        {"condition", [] { return Until([] { return Time::frameCount() >= 3; }); }},
        {"end of frame", [] { return EndOfFrame(); }},
        {"physics step", [] { return NextPhysicsStep(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Get().Reset();
        LoadEmptyScene();
        auto resumed = std::make_shared<std::vector<int>>();
        // Three objects with one routine each, resuming in start order. Number 1 resets the
        // engine, so 0 has already run by then and 2 is still due in the same phase.
        for (int i = 0; i < 3; ++i) {
            Host& h = Scenes::Active()->CreateObject("h").AddComponent<Host>();
            h.StartRoutine(
                [](auto await, int which, std::shared_ptr<std::vector<int>> out) -> Routine<> {
                    co_await await();
                    out->push_back(which);
                    // Noted before the reset, so the list ends as {0, 1}; a 2 in it would mean
                    // that the phase went on resuming routines the reset had stopped.
                    if (which == 1) Engine::Get().Reset();
                }(c.await, i, resumed));
        }
        // Enough for the slowest row, whose 0.1 s takes 6 frames of 1/60 s.
        RunFrames(12);
        EXPECT_EQ(*resumed, (std::vector<int>{0, 1}));
        EXPECT_EQ(Engine::Get().routineCount(), 0u);
    }
    // And from its first run, inside the start.
    Engine::Get().Reset();
    LoadEmptyScene();
    Host& h = Scenes::Active()->CreateObject("h").AddComponent<Host>();
    bool after = false;
    // The reset comes before StartRoutine has returned its handle. The running body still goes on
    // to its next suspension, so `after` becomes true, but it is not resumed from there and the
    // last write does not happen. The handle that comes back must already read as not running.
    RoutineHandle r = h.StartRoutine([](bool* out) -> Routine<> {
        Engine::Get().Reset();
        *out = true;
        co_await NextFrame();
        *out = false;
    }(&after));
    RunFrames(2);
    EXPECT_TRUE(after);
    EXPECT_FALSE(r.IsRunning());
    EXPECT_EQ(Engine::Get().routineCount(), 0u);
}

// A behaviour with many routines running and many ending: its list is kept short of the
// finished ones, and every running one is counted and stopped.
TEST_F(RoutinesTest, ManyRoutinesOnOneBehaviourAreCountedAndStopped) {
    auto ticks = std::make_shared<int>(0);
    auto endless = [](std::shared_ptr<int> t) -> Routine<> {
        for (;;) {
            co_await NextFrame();
            ++*t;
        }
    };
    auto brief = []() -> Routine<> { co_await NextFrame(); };
    std::vector<RoutineHandle> kept;
    // Every third pass starts an endless routine, 100 in all, and every pass a brief one. Running
    // a frame after each 50 passes ends the brief ones while more are still being added, so
    // finished and running entries mix in the list.
    for (int i = 0; i < 300; ++i) {
        if (i % 3 == 0) kept.push_back(host->StartRoutine(endless(ticks)));
        host->StartRoutine(brief());
        if (i % 50 == 49) RunFrames(1);
    }
    RunFrames(2);
    EXPECT_EQ(host->RunningRoutineCount(), 100u);
    for (const RoutineHandle& k : kept) EXPECT_TRUE(k.IsRunning());
    const int before = *ticks;
    RunFrames(1);
    // Exactly one tick for each endless routine: a lost entry would give fewer, a routine resumed
    // twice would give more.
    EXPECT_EQ(*ticks, before + 100);
    host->StopAllRoutines();
    EXPECT_EQ(host->RunningRoutineCount(), 0u);
    for (const RoutineHandle& k : kept) EXPECT_FALSE(k.IsRunning());
}

TEST_F(RoutinesTest, StopByNameStopsEveryRoutineOfThatNameAndNoOther) {
    auto forever = []() -> Routine<> {
        for (;;) co_await NextFrame();
    };
    RoutineHandle a = host->StartRoutine(forever(), "blink");
    RoutineHandle b = host->StartRoutine(forever(), "blink");
    RoutineHandle other = host->StartRoutine(forever(), "pulse");
    // On the same object as `host`, which shows that a routine's name belongs to the behaviour it
    // was started on and not to the object.
    Host& second = obj->AddComponent<Host>();
    RoutineHandle elsewhere = second.StartRoutine(forever(), "blink");
    RunFrames(1);
    host->StopRoutine("blink");
    EXPECT_FALSE(a.IsRunning());
    EXPECT_FALSE(b.IsRunning());
    EXPECT_TRUE(other.IsRunning());
    EXPECT_TRUE(elsewhere.IsRunning()) << "another behaviour's routine of the same name";
    EXPECT_EQ(host->RunningRoutineCount(), 1u);
}

TEST_F(RoutinesTest, DefiningAgainReplacesTheFactoryForLaterStarts) {
    int which = 0;
    // Capturing by reference works here because the host keeps the factory and the body ends
    // without suspending, while `which` is still alive.
    host->DefineRoutine("go", [&]() -> Routine<> {
        which = 1;
        co_return;
    });
    host->DefineRoutine("go", [&]() -> Routine<> {
        which = 2;
        co_return;
    });
    EXPECT_EQ(which, 0) << "defining starts nothing";
    host->StartRoutine("go");
    // The body runs inside the start, so no frame is needed before this check.
    EXPECT_EQ(which, 2);
    // An unknown name gives back a handle that is not running; callers can test it and need not
    // catch anything.
    EXPECT_FALSE(host->StartRoutine("missing").IsRunning());
}

TEST_F(RoutinesTest, CannotStartOnAnInactiveObject) {
    obj->SetActive(false);
    // The call creates the routine, but the start is refused, and the handle shows that.
    RoutineHandle r = host->StartRoutine([]() -> Routine<> { co_await NextFrame(); }());
    EXPECT_FALSE(r.IsRunning());
}

TEST_F(RoutinesTest, ExceptionEndsOnlyThatRoutineAndRunsCleanup) {
    auto cleaned = std::make_shared<bool>(false);
    int other = 0;
    host->StartRoutine(
        [](std::shared_ptr<bool> cl) -> Routine<> {
            struct Cleanup {
                std::shared_ptr<bool> flag;
                ~Cleanup() { *flag = true; }
            } guard{cl};
            co_await NextFrame();
            // Thrown in frame 1, from inside the engine's own frame loop. It must not leave
            // RunFrames, or the test would fail there; it ends up in the log, which is searched
            // below.
            throw std::runtime_error("routine failed");
        }(cleaned),
        "failing");
    host->StartRoutine([](int* n) -> Routine<> {
        for (;;) {
            ++*n;
            co_await NextFrame();
        }
    }(&other));
    RunFrames(3);
    EXPECT_TRUE(*cleaned);
    // One from the start and three from the frames: the other routine did not miss a turn when its
    // neighbour failed.
    EXPECT_EQ(other, 4);
    EXPECT_EQ(host->RunningRoutineCount(), 1u);
    bool logged = false;
    for (auto& l : LogTexts()) logged |= l.find("routine failed") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(RoutinesTest, NestedExceptionReachesTheAwaitingRoutine) {
    bool caught = false;
    host->StartRoutine([](bool* c) -> Routine<> {
        try {
            // The inner routine throws one frame later, when it is resumed, and the exception
            // comes out of this `co_await`, so an ordinary try block around it works across the
            // suspension.
            co_await []() -> Routine<int> {
                co_await NextFrame();
                throw std::runtime_error("inner");
            }();
        } catch (const std::runtime_error&) {
            *c = true;
        }
    }(&caught));
    RunFrames(2);
    EXPECT_TRUE(caught);
}

TEST_F(RoutinesTest, RoutineMayDeactivateItsOwnObject) {
    int after = 0;
    host->StartRoutine([](SceneObject* o, int* a) -> Routine<> {
        co_await NextFrame();
        // Deactivation stops the object's routines, but this one is in the middle of running, so
        // it has to last until its next `co_await`. The first increment therefore counts and the
        // second does not.
        o->SetActive(false);
        ++*a;  // runs to the next suspension, then stops
        co_await NextFrame();
        ++*a;
    }(obj, &after));
    RunFrames(3);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(Engine::Get().routineCount(), 0u);
}

TEST_F(RoutinesTest, NamedRoutinesAndInvoke) {
    int runs = 0;
    host->DefineRoutine("Counter", [&runs]() -> Routine<> {
        ++runs;
        co_return;
    });
    host->StartRoutine("Counter");
    // Starting an undefined name does nothing, so `runs` stays at 1.
    host->StartRoutine("Missing");
    EXPECT_EQ(runs, 1);

    int calls = 0;
    host->DefineHandler("Ping", [&calls] { ++calls; });
    // 0.5 s falls on frame 30: no call after 29 frames, one after 31, with a frame to spare for
    // rounding. A single call is no longer pending once made.
    host->Invoke("Ping", 0.5);
    EXPECT_TRUE(host->IsInvoking("Ping"));
    RunFrames(29);
    EXPECT_EQ(calls, 0);
    RunFrames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(host->IsInvoking("Ping"));

    // First delay, then interval. The five calls in these 30 frames bring the total from 1 to 6,
    // where it must stay after the cancel.
    host->Invoke("Ping", 0.1, 0.1);
    RunFrames(30);  // 0.1, 0.2, 0.3, 0.4, 0.5
    EXPECT_EQ(calls, 6);
    host->CancelInvoke("Ping");
    RunFrames(30);
    EXPECT_EQ(calls, 6);
}

TEST_F(RoutinesTest, NamedHandlersAreReplacedByNameAndCalledWithTheirArgument) {
    std::vector<std::string> seen;
    // The result tells whether a handler of that name existed.
    EXPECT_FALSE(host->CallHandler("Hit"));
    host->DefineHandler("Hit", [&seen] { seen.push_back("plain"); });
    host->DefineHandler("Other", [&seen] { seen.push_back("other"); });
    EXPECT_TRUE(host->HasHandler("Hit"));
    EXPECT_FALSE(host->HasHandler("Hi"));
    // A handler without a parameter can still be called with an argument, which it does not see.
    EXPECT_TRUE(host->CallHandler("Hit", 3));
    // The same name with an argument replaces the plain one, and back again.
    host->DefineHandler("Hit", [&seen](const dusk::engine::HandlerArg& a) {
        // The argument is a variant, so `std::get` throws if the caller passed another type than
        // int.
        seen.push_back("arg " + std::to_string(std::get<int>(a)));
    });
    EXPECT_TRUE(host->CallHandler("Hit", 3));
    host->DefineHandler("Hit", [&seen] { seen.push_back("plain again"); });
    EXPECT_TRUE(host->CallHandler("Hit"));
    // A handler that redefines itself finishes as it was; the next call gets the new one.
    host->DefineHandler("Once", [&seen, this] {
        // The line after this one still uses the running closure's own capture, so that closure
        // has to outlive its replacement in the table.
        host->DefineHandler("Once", [&seen] { seen.push_back("second"); });
        seen.push_back("first");
    });
    host->CallHandler("Once");
    host->CallHandler("Once");
    host->CallHandler("Other");
    EXPECT_EQ(seen, (std::vector<std::string>{"plain", "arg 3", "plain again", "first", "second",
                                              "other"}));
}

// Frames until `done` holds, giving the workers real time (a loaded machine is slow).
template <class F>
void RunUntil(F done) {
    // At the limit this returns without a failure of its own, so callers check their condition
    // again afterwards.
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < limit) {
        Engine::Get().Frame(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST_F(RoutinesTest, WorkerTaskResultComesBackOnTheMainThread) {
    int value = 0;
    bool onMain = false;
    host->StartRoutine([](int* v, bool* m) -> Routine<> {
        // The lambda runs on a worker, and the routine continues on the main thread in a later
        // frame. Both writes below follow without a suspension between them, so a non-zero `value`
        // means that `onMain` is set too.
        int r = co_await Workers::Run([] { return 41 + 1; });
        *v = r;
        *m = MainThread::IsMainThread();
    }(&value, &onMain));
    RunUntil([&] { return value != 0; });
    EXPECT_EQ(value, 42);
    EXPECT_TRUE(onMain);

    bool thenOnMain = false;
    // The task is a temporary here, so the callback must still be called after this handle to it
    // is gone.
    Workers::Run([] { return 1; }).Then([&](const Task<int>& t) {
        thenOnMain = MainThread::IsMainThread() && t.Get() == 1;
    });
    RunUntil([&] { return thenOnMain; });
    EXPECT_TRUE(thenOnMain);

    auto failing = Workers::Run([]() -> int { throw std::runtime_error("worker"); });
    // Blocks without running a frame, so finishing a task does not depend on the frame loop. The
    // worker's exception is held back until Get throws it again.
    failing.Wait();
    EXPECT_THROW(failing.Get(), std::runtime_error);
}

}  // namespace
