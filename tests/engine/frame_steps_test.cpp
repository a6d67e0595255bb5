// Module steps plugged into the frame: their order, and what a step that registers or removes
// another one changes in the pass it runs in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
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

}  // namespace frame_steps
