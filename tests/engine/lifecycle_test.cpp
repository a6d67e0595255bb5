// Lifecycle hooks: creation, enable, start, ticks, disable and destroy, across activation,
// re-parenting and destruction.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/Engine.h"
#include "engine/Prefabs.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "tests/engine/Recorder.h"
#include "tests/support/EngineTest.h"

using namespace dusk::engine;
using dusk::test::Recorder;
using dusk::test::Trace;
using dusk::test::TraceOf;
using Lines = std::vector<std::string>;

namespace {

// Checks which hooks a behaviour receives, in what order and in which frame, as objects are
// created, switched, re-parented and destroyed. Recorder components write "name:hook" lines to one
// shared trace, which tests compare whole through Trace() or for a single name through TraceOf().
// Tests clear the trace once their set-up hooks should no longer count. On active objects,
// creation, enable and disable hooks run inside the call that causes them, while starts and
// deferred destroys wait for a frame, so the place of each RunFrames call is part of what a test
// proves.
class Lifecycle : public dusk::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Trace().clear();
        scene = &LoadEmptyScene();
    }
    // Tests that reset the engine fetch the new scene through Scenes::Active() instead of using
    // this pointer.
    Scene* scene = nullptr;
};

// One change made to a running tree. When act is called, "obj" has already been created, enabled
// and started, and one more frame follows it, so expected also covers work that is put off to the
// end of a frame.
struct ActivationCase {
    const char* name;
    std::function<void(SceneObject& parent, SceneObject& obj, Recorder& r)> act;
    Lines expected;  // hooks of "obj" after the set-up trace is cleared
};

TEST_F(Lifecycle, ActivationTable) {
    const ActivationCase cases[] = {
        {"deactivate",
         [](SceneObject&, SceneObject& o, Recorder&) { o.SetActive(false); },
         {"disable"}},
        {"deactivate and reactivate",
         [](SceneObject&, SceneObject& o, Recorder&) {
             // No frame runs between the two calls, yet both hooks are expected: the changes are
             // not merged into nothing.
             o.SetActive(false);
             o.SetActive(true);
         },
         {"disable", "enable"}},
        {"parent deactivated",
         [](SceneObject& p, SceneObject&, Recorder&) { p.SetActive(false); },
         {"disable"}},
        {"self inactive then parent toggled",
         [](SceneObject& p, SceneObject& o, Recorder&) {
             // The object's own switch stays off, so turning the parent off and on again neither
             // disables it twice nor enables it.
             o.SetActive(false);
             p.SetActive(false);
             p.SetActive(true);
         },
         {"disable"}},
        {"behaviour disabled and enabled",
         [](SceneObject&, SceneObject&, Recorder& r) {
             r.SetEnabled(false);
             r.SetEnabled(true);
         },
         {"disable", "enable"}},
        {"disabled behaviour, object toggled",
         [](SceneObject&, SceneObject& o, Recorder& r) {
             // Here the behaviour's own switch is off, so toggling the object adds no hooks after
             // the first disable.
             r.SetEnabled(false);
             o.SetActive(false);
             o.SetActive(true);
         },
         {"disable"}},
        {"re-parented under an inactive object",
         [](SceneObject& p, SceneObject& o, Recorder&) {
             // The new parent is switched off before the move, so the object becomes inactive
             // through its place in the tree while its own switch stays on.
             SceneObject& off = p.scene()->CreateObject("off");
             off.SetActive(false);
             o.SetParent(&off);
         },
         {"disable"}},
        {"re-parented between active objects",
         [](SceneObject& p, SceneObject& o, Recorder&) {
             // The object is active before and after the move, so no hook may run.
             o.SetParent(&p.scene()->CreateObject("other"));
         },
         {}},
        {"destroy (deferred)",
         [](SceneObject&, SceneObject& o, Recorder&) { Engine::Destroy(o); },
         {"disable", "destroy"}},
        {"destroy parent",
         [](SceneObject& p, SceneObject&, Recorder&) { Engine::Destroy(p); },
         {"disable", "destroy"}},
        {"destroy the behaviour only",
         [](SceneObject&, SceneObject&, Recorder& r) { Engine::Destroy(r); },
         {"disable", "destroy"}},
        {"destroy while inactive",
         [](SceneObject&, SceneObject& o, Recorder&) {
             // The disable in the expected list comes from this call; destroying an object that is
             // already inactive adds only the destroy.
             o.SetActive(false);
             Engine::Destroy(o);
         },
         {"disable", "destroy"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a fresh engine, so objects left by the row before cannot act or write.
        // Clearing the trace after the reset also drops whatever hooks the reset may have run.
        Engine::Get().Reset();
        Trace().clear();
        LoadEmptyScene();
        SceneObject& parent = Scenes::Active()->CreateObject("parent");
        SceneObject& obj = parent.CreateChild("obj");
        Recorder& r = obj.AddComponent<Recorder>();
        dusk::test::EngineTest::RunFrames(1);
        EXPECT_EQ(TraceOf("obj"), (Lines{"create", "enable", "start"}));
        Trace().clear();
        c.act(parent, obj, r);
        // Carries out deferred destroys. The references to parent, object and recorder may dangle
        // from here on, so only the trace is read.
        dusk::test::EngineTest::RunFrames(1);
        EXPECT_EQ(TraceOf("obj"), c.expected);
    }
}

// Start is the one hook left for the next frame. Toggling the object before that frame repeats
// disable and enable but still leads to a single start.
TEST_F(Lifecycle, AddComponentAndSetActiveRunTheirHooksBeforeReturning) {
    SceneObject& obj = scene->CreateObject("obj");
    obj.AddComponent<Recorder>();
    EXPECT_EQ(TraceOf("obj"), (Lines{"create", "enable"}));
    obj.SetActive(false);
    EXPECT_EQ(TraceOf("obj"), (Lines{"create", "enable", "disable"}));
    obj.SetActive(true);
    EXPECT_EQ(TraceOf("obj"), (Lines{"create", "enable", "disable", "enable"}));
    RunFrames(1);
    EXPECT_EQ(TraceOf("obj"), (Lines{"create", "enable", "disable", "enable", "start"}));
}

// On an inactive object even the creation hook is held back, however many frames pass. Activation
// then runs creation and enable at once, and start follows in the next frame.
TEST_F(Lifecycle, CreatedInactiveIsNotCreatedUntilActivated) {
    SceneObject& obj = scene->CreateObject("obj");
    obj.SetActive(false);
    obj.AddComponent<Recorder>();
    RunFrames(2);
    EXPECT_TRUE(Trace().empty());
    obj.SetActive(true);
    EXPECT_EQ(TraceOf("obj"), (Lines{"create", "enable"}));
    RunFrames(1);
    EXPECT_EQ(TraceOf("obj"), (Lines{"create", "enable", "start"}));
}

TEST_F(Lifecycle, DisabledBehaviourIsCreatedButNotStartedUntilEnabled) {
    SceneObject& obj = scene->CreateObject("obj");
    // With the object inactive, the recorder can be switched off before its creation hook has run.
    // Activating the object then creates it, while enable, start and ticks wait for the recorder's
    // own switch.
    obj.SetActive(false);
    Recorder& r = obj.AddComponent<Recorder>();
    r.SetEnabled(false);
    obj.SetActive(true);
    RunFrames(2);
    EXPECT_EQ(TraceOf("obj"), (Lines{"create"}));
    EXPECT_EQ(r.ticks, 0);
    r.SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(TraceOf("obj"), (Lines{"create", "enable", "start"}));
    // Start and the first tick share a frame, so one frame after enabling gives exactly one tick.
    EXPECT_EQ(r.ticks, 1);
}

TEST_F(Lifecycle, DestroyedTreeRunsAllDisablesBeforeAnyDestroy) {
    SceneObject& a = scene->CreateObject("a");
    a.AddComponent<Recorder>();
    a.CreateChild("b").AddComponent<Recorder>();
    RunFrames(1);
    Trace().clear();
    Engine::Destroy(a);
    RunFrames(1);
    // The tree is walked twice, parent before child each time. During the disables no behaviour of
    // the tree has had its destroy hook yet.
    EXPECT_EQ(Trace(), (Lines{"a:disable", "b:disable", "a:destroy", "b:destroy"}));
}

TEST_F(Lifecycle, HandlesReadNullOnlyAfterTheFlush) {
    SceneObject& obj = scene->CreateObject("obj");
    Ref<SceneObject> objRef(obj);
    Ref<Recorder> rRef(obj.AddComponent<Recorder>());
    RunFrames(1);

    struct Killer : Behaviour {
        Ref<SceneObject> target;
        bool sawAliveAfterRequest = false;
        void OnTick() override {
            if (!target) return;
            Engine::Destroy(*target);
            // Read in the same hook as the request: the handle must still see the object, which
            // lives until the frame's flush.
            sawAliveAfterRequest = static_cast<bool>(target);
        }
    };
    Killer& k = scene->CreateObject("killer").AddComponent<Killer>();
    k.target = objRef;
    RunFrames(1);
    EXPECT_TRUE(k.sawAliveAfterRequest);
    EXPECT_FALSE(objRef);
    // Destroying the object also empties handles to its components.
    EXPECT_FALSE(rRef);
    EXPECT_EQ(rRef.get(), nullptr);
    // Going through an empty handle throws instead of touching freed memory.
    EXPECT_THROW(rRef->ticks++, NullReferenceError);
}

TEST_F(Lifecycle, NoTickAfterDestroyRequestInTheSameFrame) {
    // The killer runs first (lower order) and destroys the victim before its tick.
    struct Victim : Recorder {
        // Order 10 against the killer's -10 puts the victim's tick after the destroy request.
        Victim() : Recorder("victim", 10) {}
    };
    struct Killer : Behaviour {
        Ref<SceneObject> target;
        int ExecutionOrder() const override { return -10; }
        void OnTick() override {
            if (target) Engine::Destroy(*target);
        }
    };
    SceneObject& v = scene->CreateObject("v");
    Victim& victim = v.AddComponent<Victim>();
    victim.recordTicks = true;
    RunFrames(1);
    // Drops the ticks of the victim's first frame, so that any tick counted below came after the
    // request.
    Trace().clear();
    scene->CreateObject("k").AddComponent<Killer>().target = v;
    RunFrames(1);  // killer starts this frame and ticks before the victim
    Lines victimHooks = TraceOf("victim");
    EXPECT_EQ(std::count(victimHooks.begin(), victimHooks.end(), "tick"), 0);
    EXPECT_EQ(std::count(victimHooks.begin(), victimHooks.end(), "late"), 0);
    // The checks below index from the end, so two entries must exist. They are the closing pair,
    // which a destroyed behaviour still receives although its ticks were cut off.
    ASSERT_GE(victimHooks.size(), 2u);
    EXPECT_EQ(victimHooks[victimHooks.size() - 2], "disable");
    EXPECT_EQ(victimHooks.back(), "destroy");
}

TEST_F(Lifecycle, DestroyAfterDelayUsesGameTime) {
    SceneObject& obj = scene->CreateObject("obj");
    obj.AddComponent<Recorder>();
    Ref<SceneObject> ref(obj);
    RunFrames(1);
    Engine::Destroy(obj, 0.5);
    // 29 frames of 1/60 s make about 0.483 s, just short of the 0.5 s delay. The 120 frames at
    // scale 0 add nothing, and the last two carry the clock past the limit.
    RunFrames(29, 1.0 / 60.0);
    EXPECT_TRUE(ref);
    Time::SetScale(0);
    RunFrames(120);
    EXPECT_TRUE(ref) << "scaled delay must not run out at time scale 0";
    Time::SetScale(1);
    RunFrames(2);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyNowRunsHooksAndNullsAtOnce) {
    SceneObject& obj = scene->CreateObject("obj");
    obj.AddComponent<Recorder>();
    Ref<SceneObject> ref(obj);
    RunFrames(1);
    Trace().clear();
    Engine::DestroyNow(obj);
    EXPECT_EQ(TraceOf("obj"), (Lines{"disable", "destroy"}));
    // Unlike with Destroy, no frame is needed: the handle is empty and the scene has lost the
    // object as soon as the call returns.
    EXPECT_FALSE(ref);
    EXPECT_EQ(scene->FindRoot("obj"), nullptr);
    // The frame after it has to get through without the destroyed object.
    RunFrames(1);
}

// Start must come before the first tick for behaviours created in any phase of a frame.
struct Spawner : Behaviour {
    enum class Phase { Start, Tick, Late, Step, Routine, EndOfFrame, Destroy } phase;
    bool done = false;
    explicit Spawner(Phase p) : phase(p) {}
    // Creates one recording child, whichever hook calls it. The flag is needed because the tick,
    // late and physics hooks come round again and again.
    void Spawn() {
        if (done) return;
        done = true;
        SceneObject& o = object().scene()->CreateObject("child");
        auto& r = o.AddComponent<Recorder>();
        r.recordTicks = true;
    }
    void OnStart() override {
        if (phase == Phase::Start) Spawn();
        // The spawner is passed as an argument, not captured. A coroutine copies its parameters
        // into its own frame, while captures stay in the lambda, a temporary that is gone before
        // the routine resumes.
        if (phase == Phase::Routine)
            StartRoutine([](Spawner* s) -> Routine<> {
                co_await NextFrame();
                s->Spawn();
            }(this));
        if (phase == Phase::EndOfFrame)
            StartRoutine([](Spawner* s) -> Routine<> {
                // Resumes late in the frame, so the child made here is created after that frame's
                // ticks and has to be started in a later one.
                co_await EndOfFrame();
                s->Spawn();
            }(this));
    }
    void OnTick() override {
        if (phase == Phase::Tick) Spawn();
    }
    void OnLateTick() override {
        if (phase == Phase::Late) Spawn();
    }
    void OnPhysicsStep() override {
        if (phase == Phase::Step) Spawn();
    }
};

TEST_F(Lifecycle, StartPrecedesFirstTickWhateverPhaseCreatedIt) {
    using P = Spawner::Phase;
    for (P p : {P::Start, P::Tick, P::Late, P::Step, P::Routine, P::EndOfFrame}) {
        SCOPED_TRACE(static_cast<int>(p));
        Engine::Get().Reset();
        Trace().clear();
        LoadEmptyScene();
        Scenes::Active()->CreateObject("spawner").AddComponent<Spawner>(p);
        RunFrames(6, 0.05);  // 0.05 s: two or three physics steps a frame
        Lines child = TraceOf("child");
        // Creation, enable, start and at least one later hook; without the last, the order of
        // start and tick would go untested.
        ASSERT_GE(child.size(), 4u);
        EXPECT_EQ(child[0], "create");
        EXPECT_EQ(child[1], "enable");
        EXPECT_EQ(child[2], "start");
        // Start may not come a second time among the ticks.
        for (size_t i = 3; i < child.size(); ++i) EXPECT_NE(child[i], "start");
    }
}

TEST_F(Lifecycle, SceneLoadCreatesAndEnablesEverythingBeforeAnyStart) {
    Scenes::Register(1, "Two", [](Scene& s) {
        s.CreateObject("a").AddComponent<Recorder>();
        s.CreateObject("b").AddComponent<Recorder>();
    });
    Trace().clear();
    Scenes::Load(1);
    RunFrames(1);
    // Each object is created and enabled before the next is touched, but both starts wait until
    // the whole scene is awake. A start hook can therefore rely on every object the scene builder
    // made.
    EXPECT_EQ(Trace(),
              (Lines{"a:create", "a:enable", "b:create", "b:enable", "a:start", "b:start"}));
}

TEST_F(Lifecycle, ExecutionOrderRunsProvidersFirst) {
    Scenes::Register(1, "Ordered", [](Scene& s) {
        s.CreateObject("reader").AddComponent<Recorder>("reader", 0);
        s.CreateObject("provider").AddComponent<Recorder>("provider", -100);
        s.CreateObject("late").AddComponent<Recorder>("late", 50);
    });
    Trace().clear();
    Scenes::Load(1);
    ASSERT_GE(Trace().size(), 3u);
    // Loading wakes behaviours by execution order (-100, 0, 50), although the builder adds the
    // reader first. Each one writes create and then enable, which puts the creation lines at 0, 2
    // and 4.
    EXPECT_EQ(Trace()[0], "provider:create");
    EXPECT_EQ(Trace()[2], "reader:create");
    EXPECT_EQ(Trace()[4], "late:create");

    for (auto* r : Engine::FindObjectsOfType<Recorder>()) r->recordTicks = true;
    RunFrames(1);
    // The first frame also holds the starts; dropping it leaves a plain frame to compare.
    Trace().clear();
    RunFrames(1);
    Lines ticks;
    // Physics steps and late ticks are in the trace as well. Searching with the colon matches the
    // hook and not a recorder's name.
    for (auto& l : Trace())
        if (l.find(":tick") != std::string::npos) ticks.push_back(l);
    EXPECT_EQ(ticks, (Lines{"provider:tick", "reader:tick", "late:tick"}));
}

TEST_F(Lifecycle, TickOrderAndPhases) {
    SceneObject& o = scene->CreateObject("o");
    auto& r = o.AddComponent<Recorder>();
    RunFrames(1);
    r.recordTicks = true;
    Trace().clear();
    // A frame of 0.02 s holds exactly one physics step, so each phase appears once.
    RunFrames(1, 0.02);
    EXPECT_EQ(TraceOf("o"), (Lines{"step", "tick", "late"}));
}

TEST_F(Lifecycle, InstantiateRunsCreationAndEnableBeforeReturning) {
    Prefabs::Register("Thing", [](SceneObject& root) {
        root.AddComponent<Recorder>("root");
        root.CreateChild("kid").AddComponent<Recorder>("kid");
    });
    SceneObject& parent = scene->CreateObject("parent");
    SceneObject& t = Prefabs::Instantiate("Thing", {3, 4, 0}, 90, &parent);
    // The whole tree is awake when Instantiate returns, root before child, and no frame has run.
    // No start is listed, since starts wait for the next frame.
    EXPECT_EQ(Trace(), (Lines{"root:create", "root:enable", "kid:create", "kid:enable"}));
    EXPECT_EQ(t.parent(), &parent);
    EXPECT_FLOAT_EQ(t.transform().position().x, 3);
    EXPECT_FLOAT_EQ(t.transform().rotation(), 90);
    // A name that was never registered throws; no empty object is returned.
    EXPECT_THROW(Prefabs::Instantiate("Nothing"), std::out_of_range);

    SceneObject& off = scene->CreateObject("off");
    off.SetActive(false);
    Trace().clear();
    // The inactive parent holds back even the creation hooks of the new tree, as it does for a
    // component added to an inactive object.
    Prefabs::Instantiate("Thing", &off);
    EXPECT_TRUE(Trace().empty()) << "under an inactive parent nothing is created yet";
}

// One behaviour of a waking tree acts on the others from its creation or enable hook; the
// rest of the batch, and the starts it queued, see the change.
struct WakeCase {
    const char* name;
    int actorOrder;  // below 0: the actor wakes before "b" and "kid", above: after them
    bool onEnable;   // act in the enable hook, else in the creation hook
    void (*act)(SceneObject& root);
    Lines b, kid;  // their hooks over the first two frames
    // Whether the handle to "b" must read null once the two frames are over.
    bool bGone;
};
// Lets the test framework print a case by its name; otherwise it would dump the struct's bytes.
void PrintTo(const WakeCase& c, std::ostream* os) { *os << c.name; }

// Plays the acting behaviour of a case. Its execution order comes from the case, so the same type
// can wake before or after the recorders, and the case decides which of the two hooks acts. It
// keeps only a pointer, so the case must outlive it.
struct WakeActor : Behaviour {
    explicit WakeActor(const WakeCase& wc) : c(&wc) {}
    const WakeCase* c;
    int ExecutionOrder() const override { return c->actorOrder; }
    void OnCreate() override {
        if (!c->onEnable) c->act(object());
    }
    void OnEnable() override {
        if (c->onEnable) c->act(object());
    }
};

// Finds the recorder on the root itself, not the one on "kid". The result is dereferenced
// unchecked, so the root must still hold its recorder.
Recorder& B(SceneObject& root) { return *root.GetComponent<Recorder>(); }

const Lines kWoken{"create", "enable", "start"};
// Enabled but destroyed before the next start: the disable still pairs with the enable, and the
// queued start must be dropped.
const Lines kDiedUnstarted{"create", "enable", "disable", "destroy"};

class WakeTest : public Lifecycle, public ::testing::WithParamInterface<WakeCase> {};

TEST_P(WakeTest, TheRestOfTheBatchSeesIt) {
    const WakeCase& c = GetParam();
    // Held from its making: the actor may destroy it before Instantiate returns.
    Ref<Recorder> b;
    // The builder runs inside Instantiate below, so the references it captures are still alive
    // then.
    Prefabs::Register("Waking", [&c, &b](SceneObject& root) {
        root.AddComponent<WakeActor>(c);
        b = Ref<Recorder>(root.AddComponent<Recorder>("b"));
        root.CreateChild("kid").AddComponent<Recorder>("kid");
    });
    Prefabs::Instantiate("Waking");
    RunFrames(2);
    EXPECT_EQ(TraceOf("b"), c.b);
    EXPECT_EQ(TraceOf("kid"), c.kid);
    EXPECT_EQ(!b, c.bGone);
}

// With order -1 the actor strikes before "b" and "kid" wake, so a recorder destroyed there shows
// no hooks at all, not even a destroy. With order 1 both have already been enabled and their
// starts are queued. The case names become test names and must therefore be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Lifecycle, WakeTest,
    ::testing::Values(WakeCase{"DestroyedNowBeforeItWakes",
                               -1,
                               false,
                               [](SceneObject& r) { Engine::DestroyNow(B(r)); },
                               {},
                               kWoken,
                               true},
                      WakeCase{"DestroyedAtFrameEndBeforeItWakes",
                               -1,
                               false,
                               [](SceneObject& r) { Engine::Destroy(B(r)); },
                               {},
                               kWoken,
                               true},
                      WakeCase{"ChildObjectDestroyedNowBeforeItWakes",
                               -1,
                               true,
                               [](SceneObject& r) { Engine::DestroyNow(*r.Find("kid")); },
                               kWoken,
                               {},
                               false},
                      WakeCase{"DisabledBeforeItWakes",
                               -1,
                               false,
                               [](SceneObject& r) { B(r).SetEnabled(false); },
                               {"create"},
                               kWoken,
                               false},
                      WakeCase{"DestroyedNowAfterItsEnable", 1, true,
                               [](SceneObject& r) { Engine::DestroyNow(B(r)); }, kDiedUnstarted,
                               kWoken, true},
                      WakeCase{"DestroyedAtFrameEndAfterItsEnable", 1, true,
                               [](SceneObject& r) { Engine::Destroy(B(r)); }, kDiedUnstarted,
                               kWoken, true},
                      WakeCase{"ToggledAfterItsEnableStartsOnce",
                               1,
                               false,
                               [](SceneObject& r) {
                                   // Switched off and on while the start of "b" is already queued;
                                   // the second enable must not lead to a second start.
                                   B(r).SetEnabled(false);
                                   B(r).SetEnabled(true);
                               },
                               {"create", "enable", "disable", "enable", "start"},
                               kWoken,
                               false}),
    [](const auto& p) { return std::string(p.param.name); });

// Spawned and destroyed in a late hook, after the frame's last start: the frame's flush frees
// it while its start is still queued for the next frame.
TEST_F(Lifecycle, FreedBeforeItsStartNeverStarts) {
    struct SpawnAndKill : Behaviour {
        Ref<Recorder> spawned;
        bool done = false;
        void OnLateTick() override {
            // Reads the old flag and sets it in one step, so only the first late tick spawns.
            if (std::exchange(done, true)) return;
            SceneObject& o = object().scene()->CreateObject("brief");
            spawned = o.AddComponent<Recorder>();
            Engine::Destroy(o);
        }
    };
    auto& s = scene->CreateObject("spawner").AddComponent<SpawnAndKill>();
    // The object is spawned and freed in the first frame; the next one is where its queued start
    // would have run.
    RunFrames(3);
    EXPECT_EQ(TraceOf("brief"), (Lines{"create", "enable", "disable", "destroy"}));
    EXPECT_FALSE(s.spawned);
}

TEST_F(Lifecycle, PauseAndQuitReachLiveBehaviours) {
    scene->CreateObject("a").AddComponent<Recorder>();
    SceneObject& off = scene->CreateObject("off");
    off.AddComponent<Recorder>();
    off.SetActive(false);
    RunFrames(1);
    Trace().clear();
    Engine::Get().SetPaused(true);
    // Setting the state it already has is no change, so the trace holds a single pause.
    Engine::Get().SetPaused(true);
    Engine::Get().SetPaused(false);
    EXPECT_EQ(TraceOf("a"), (Lines{"pause", "resume"}));
    Trace().clear();
    Engine::Get().Quit();
    EXPECT_EQ(TraceOf("a"), (Lines{"quit", "disable", "destroy"}));
    // The inactive object gets neither quit nor disable; it was disabled when it was switched off,
    // and only its destroy remains.
    EXPECT_EQ(TraceOf("off"), (Lines{"destroy"}));
}

TEST_F(Lifecycle, HookExceptionsAreLoggedAndTheGameGoesOn) {
    struct Thrower : Behaviour {
        int ticks = 0;
        void OnTick() override {
            // Counted before the throw, so the total shows that the hook is called again in every
            // frame after a failure.
            ++ticks;
            throw std::runtime_error("boom");
        }
    };
    auto& t = scene->CreateObject("bad").AddComponent<Thrower>();
    auto& r = scene->CreateObject("good").AddComponent<Recorder>();
    RunFrames(3);
    EXPECT_EQ(t.ticks, 3);
    EXPECT_EQ(r.ticks, 3);
    bool logged = false;
    // The log entry has to name the hook, the object and the exception text.
    for (auto& l : LogTexts()) logged |= l.find("OnTick on 'bad': boom") != std::string::npos;
    EXPECT_TRUE(logged);
}

// Its virtual functions and its data member place Behaviour at an offset inside SecondBase, so a
// hook lookup that assumes Behaviour comes first would read the wrong table.
struct Mixin {
    virtual ~Mixin() = default;
    virtual void Other() {}
    int pad = 0;
};

TEST_F(Lifecycle, OverridesAreFoundWhateverTheirShape) {
    // Each override also calls the base version, which must not make the engine take the hook for
    // one that is not overridden.
    struct CallsBase : Behaviour {
        int ticks = 0, lates = 0, steps = 0;
        void OnTick() override {
            Behaviour::OnTick();
            ++ticks;
        }
        void OnLateTick() override {
            Behaviour::OnLateTick();
            ++lates;
        }
        void OnPhysicsStep() override {
            Behaviour::OnPhysicsStep();
            ++steps;
        }
    };
    // Behaviour as a second base: its hooks sit in a secondary table.
    struct SecondBase : Mixin, Behaviour {
        int ticks = 0;
        void OnTick() override { ++ticks; }
    };
    // Overrides nothing itself; the hooks inherited from CallsBase must still be found.
    struct Grandchild : CallsBase {};
    auto& a = scene->CreateObject("a").AddComponent<CallsBase>();
    auto& b = scene->CreateObject("b").AddComponent<SecondBase>();
    auto& c = scene->CreateObject("c").AddComponent<Grandchild>();
    // Frames of 0.02 s give one physics step each, so three frames mean three steps.
    RunFrames(3, 0.02);
    EXPECT_EQ(a.ticks, 3);
    EXPECT_EQ(a.lates, 3);
    EXPECT_EQ(a.steps, 3);
    EXPECT_EQ(b.ticks, 3);
    EXPECT_EQ(c.ticks, 3);
}

TEST_F(Lifecycle, BaseHooksLeaveTheListsAndCostNothing) {
    // Overrides no hook, so it has nothing to be called for in a frame.
    struct Plain : Behaviour {};
    for (int i = 0; i < 100; ++i) scene->CreateObject("p").AddComponent<Plain>();
    auto& r = scene->CreateObject("r").AddComponent<Recorder>();
    RunFrames(3);
    EXPECT_EQ(r.ticks, 3);
    // The 100 plain behaviours and the recorder make 101: having no hooks does not take a
    // behaviour out of the count.
    EXPECT_EQ(Engine::Get().behaviourCount(), 101u);
}

}  // namespace
