// The frame's walks: module steps in their order, what a step that registers or removes another
// one changes in the pass it runs in, and behaviours switched off by an earlier one in a tick.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "tests/support/EngineTest.h"

using namespace dusk::engine;

namespace frame_steps {

class FrameSteps : public dusk::test::EngineTest {
  protected:
    void TearDown() override {
        // Registrations outlive resets: take ours back.
        for (int id : ids) Engine::RemoveSystem(id);
        EngineTest::TearDown();
    }
    int Add(FramePhase phase, std::string name, int order = 0) {
        int id = Engine::AddSystem(
            phase, name, [this, name] { ran.push_back(name); }, order);
        ids.push_back(id);
        return id;
    }
    std::vector<int> ids;
    std::vector<std::string> ran;
};

TEST_F(FrameSteps, RunByPhaseThenOrderThenRegistration) {
    Add(FramePhase::Draw, "draw");
    Add(FramePhase::BeginFrame, "late", 5);
    Add(FramePhase::BeginFrame, "first", -1);
    Add(FramePhase::BeginFrame, "second", 5);
    Add(FramePhase::Animation, "anim");
    RunFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "late", "second", "anim", "draw"}));
}

TEST_F(FrameSteps, ChangesMadeByAStepCountFromTheNextPass) {
    int added = 0, removed = 0;
    // The first step adds one after itself and removes the one after that.
    ids.push_back(Engine::AddSystem(FramePhase::BeginFrame, "changer", [&] {
        ran.push_back("changer");
        if (added == 0) {
            added = Add(FramePhase::BeginFrame, "added", 1);
            Engine::RemoveSystem(removed);
        }
    }));
    removed = Add(FramePhase::BeginFrame, "removed", 2);
    RunFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"changer", "removed"}));
    ran.clear();
    RunFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"changer", "added"}));
    // Removed between frames: gone from the next.
    Engine::RemoveSystem(added);
    ran.clear();
    RunFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"changer"}));
}

std::vector<std::string> g_ticked;
struct Ticker : Behaviour {
    std::string name;
    std::function<void()> onTick;
    void OnTick() override {
        g_ticked.push_back(name);
        if (onTick) onTick();
    }
};

TEST_F(FrameSteps, ABehaviourSwitchedOffEarlierInTheTickMissesThatTick) {
    LoadEmptyScene();
    auto make = [](const char* name) -> Ticker& {
        Ticker& t = Scenes::Active()->CreateObject(name).AddComponent<Ticker>();
        t.name = name;
        return t;
    };
    Ticker& first = make("first");
    Ticker& disabled = make("disabled");
    Ticker& deactivated = make("deactivated");
    Ticker& destroyed = make("destroyed");
    make("last");
    g_ticked.clear();
    RunFrames(1);
    EXPECT_EQ(g_ticked.size(), 5u);

    int frame = 0;
    first.onTick = [&] {
        if (++frame == 1) {
            disabled.SetEnabled(false);
            deactivated.object().SetActive(false);
            Engine::Destroy(destroyed.object());
        } else {
            disabled.SetEnabled(true);  // back in time for its turn
        }
    };
    g_ticked.clear();
    RunFrames(1);
    EXPECT_EQ(g_ticked, (std::vector<std::string>{"first", "last"}));
    g_ticked.clear();
    RunFrames(1);
    EXPECT_EQ(g_ticked, (std::vector<std::string>{"first", "disabled", "last"}));
    g_ticked.clear();
    deactivated.object().SetActive(true);
    RunFrames(1);
    EXPECT_EQ(g_ticked, (std::vector<std::string>{"first", "disabled", "deactivated", "last"}));
}

std::vector<std::string> g_hooks;
struct Hooks : Behaviour {
    std::string name;
    std::function<void()> then;
    void Note(const char* hook) {
        g_hooks.push_back(name + ":" + hook);
        if (then) then();
    }
};
struct TickOnly : Hooks {
    void OnTick() override { Note("tick"); }
};
struct LateOnly : Hooks {
    void OnLateTick() override { Note("late"); }
};
struct TickAndLate : Hooks {
    void OnTick() override { Note("tick"); }
    void OnLateTick() override { Note("late"); }
};
struct StepOnly : Hooks {
    void OnPhysicsStep() override { Note("step"); }
};

struct DestroyCase {
    const char* name;
    bool withBoth;  // "b", in the tick and the late list, dies beside the late-only ones
    std::function<void(std::vector<Hooks*>&)> destroy;  // gets the behaviours that are to die
};

// A destroy batch takes out of the hook lists exactly the behaviours that died, whether the late
// list is emptied by it or keeps a member, and the lists keep their order and take new members.
TEST_F(FrameSteps, DestroyedBehavioursLeaveOnlyTheirHookLists) {
    const std::vector<DestroyCase> cases = {
        {"components in one batch", false,
         [](auto& dying) {
             for (Hooks* h : dying) Engine::Destroy(*h);
             RunFrames(1, 0.02);
         }},
        {"their objects", true,
         [](auto& dying) {
             for (Hooks* h : dying) Engine::Destroy(h->object());
             RunFrames(1, 0.02);
         }},
        {"the first, in its late hook, destroys them all", true,
         [](auto& dying) {
             dying[0]->then = [&dying] {
                 for (Hooks* h : dying) Engine::Destroy(*h);
             };
             RunFrames(1, 0.02);
         }},
        {"right away between frames", true,
         [](auto& dying) {
             for (Hooks* h : dying) Engine::DestroyNow(h->object());
         }},
    };
    for (const DestroyCase& c : cases) {
        SCOPED_TRACE(c.name);
        dusk::test::EngineTest::TearDown();
        dusk::test::EngineTest::SetUp();
        LoadEmptyScene();
        auto make = [](auto tag, const char* name) -> Hooks& {
            using T = typename decltype(tag)::type;
            Hooks& h = Scenes::Active()->CreateObject(name).AddComponent<T>();
            h.name = name;
            return h;
        };
        Hooks& a = make(std::type_identity<TickOnly>{}, "a");
        Hooks& l1 = make(std::type_identity<LateOnly>{}, "l1");
        Hooks& b = make(std::type_identity<TickAndLate>{}, "b");
        Hooks& l2 = make(std::type_identity<LateOnly>{}, "l2");
        make(std::type_identity<StepOnly>{}, "p");
        RunFrames(1, 0.02);
        std::vector<Hooks*> dying = {&l1, &l2};
        if (c.withBoth) dying.push_back(&b);
        c.destroy(dying);

        std::vector<std::string> expected = {"p:step", "a:tick"};
        if (!c.withBoth) expected.insert(expected.end(), {"b:tick", "b:late"});
        g_hooks.clear();
        RunFrames(1, 0.02);
        EXPECT_EQ(g_hooks, expected);

        // A late hook that joins now runs after the survivors, also in the emptied list.
        Hooks& n = a.object().AddComponent<LateOnly>();
        n.name = "n";
        expected.push_back("n:late");
        g_hooks.clear();
        RunFrames(2, 0.02);
        std::vector<std::string> twice = expected;
        twice.insert(twice.end(), expected.begin(), expected.end());
        EXPECT_EQ(g_hooks, twice);
    }
}

}  // namespace frame_steps
