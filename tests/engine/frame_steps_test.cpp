// The frame's walks: module steps in their order, what a step that registers or removes another
// one changes in the pass it runs in, and behaviours switched off by an earlier one in a tick.
#include <gtest/gtest.h>

#include <functional>
#include <string>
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

}  // namespace frame_steps
