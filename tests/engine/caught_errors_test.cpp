// The caught-error notification: what it tells of a non-exception, that a report made off the
// main thread arrives on it, and that a destroyed listener is skipped.
#include "engine/CaughtErrors.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/Dispatch.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "tests/support/EngineTest.h"

using namespace dusk::engine;

namespace {

struct Thrower : Behaviour {
    bool armed = false;
    void OnTick() override {
        if (!armed) return;
        armed = false;
        throw 42;
    }
};

struct Listener : Behaviour {
    std::vector<CaughtError> heard;
    std::vector<std::thread::id> threads;
    static inline int told = 0;  // outlives the listener
    void OnCreate() override { CaughtErrors::OnCaught.Add(this, &Listener::Hear); }
    void Hear(const CaughtError& e) {
        ++told;
        heard.push_back(e);
        threads.push_back(std::this_thread::get_id());
    }
};

class CaughtErrorsTest : public dusk::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadEmptyScene();
        Listener::told = 0;
        listener = &Scenes::Active()->CreateObject("listener").AddComponent<Listener>();
    }
    Listener* listener = nullptr;
};

TEST_F(CaughtErrorsTest, ANonExceptionIsToldAsUnknown) {
    Scenes::Active()->CreateObject("thrower").AddComponent<Thrower>().armed = true;
    RunFrames(1);
    ASSERT_EQ(listener->heard.size(), 1u);
    EXPECT_EQ(listener->heard[0].type, "unknown exception");
    EXPECT_EQ(listener->heard[0].component, "Thrower");
    EXPECT_EQ(listener->heard[0].objectPath, "thrower");
    EXPECT_EQ(listener->heard[0].where, "OnTick");
}

TEST_F(CaughtErrorsTest, AReportOffTheMainThreadArrivesOnIt) {
    std::thread([] {
        try {
            throw std::runtime_error("off the main thread");
        } catch (...) {
            CaughtErrors::Report(nullptr, "worker");
        }
    }).join();
    EXPECT_TRUE(listener->heard.empty());  // not told on the worker
    RunFrames(1);
    ASSERT_EQ(listener->heard.size(), 1u);
    EXPECT_EQ(listener->heard[0].message, "off the main thread");
    EXPECT_EQ(listener->threads[0], std::this_thread::get_id());
}

TEST_F(CaughtErrorsTest, ADestroyedListenerIsSkipped) {
    Engine::DestroyNow(listener->object());
    Scenes::Active()->CreateObject("thrower").AddComponent<Thrower>().armed = true;
    RunFrames(1);
    EXPECT_EQ(Listener::told, 0);
}

}  // namespace
