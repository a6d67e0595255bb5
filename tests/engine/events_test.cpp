// Multicast events: order, duplicates, removal of the most recent match, snapshots while
// raising, throwing handlers, and handlers of destroyed objects.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Event.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "tests/support/EngineTest.h"

using namespace dusk::engine;

namespace {

std::vector<std::string> g_calls;
void A(int) { g_calls.push_back("A"); }
void B(int) { g_calls.push_back("B"); }

struct Listener {
    std::string name;
    void On(int) { g_calls.push_back(name); }
};

class EventsTest : public dusk::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
    }
};

TEST_F(EventsTest, OrderDuplicatesAndRemoval) {
    struct Case {
        const char* name;
        std::function<void(Event<int>&)> setup;
        std::vector<std::string> expected;
    };
    static Listener x{"x"}, y{"y"};
    const Case cases[] = {
        {"subscription order",
         [](Event<int>& e) {
             e += A;
             e += B;
         },
         {"A", "B"}},
        {"duplicates allowed",
         [](Event<int>& e) {
             e += A;
             e += A;
         },
         {"A", "A"}},
        {"removes most recent match",
         [](Event<int>& e) {
             e += A;
             e += B;
             e += A;
             e -= A;
         },
         {"A", "B"}},
        {"removing absent does nothing",
         [](Event<int>& e) {
             e += A;
             e -= B;
         },
         {"A"}},
        {"member handlers compare by object and method",
         [](Event<int>& e) {
             e.Add(&x, &Listener::On);
             e.Add(&y, &Listener::On);
             e.Remove(&x, &Listener::On);
         },
         {"y"}},
        {"empty", [](Event<int>&) {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_calls.clear();
        Event<int> e;
        c.setup(e);
        e.Raise(1);
        EXPECT_EQ(g_calls, c.expected);
        EXPECT_EQ(e.HasSubscribers(), !c.expected.empty());
    }
}

TEST_F(EventsTest, RaiseWorksOnASnapshot) {
    Event<int> e;
    Delegate<int> selfRemoving = Delegate<int>::Of([](int) {});
    selfRemoving = Delegate<int>::Of([&](int) {
        g_calls.push_back("self");
        e -= selfRemoving;
        e += B;
    });
    e += selfRemoving;
    e += A;
    e.Raise(0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"self", "A"}));
    g_calls.clear();
    e.Raise(0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A", "B"}));
}

TEST_F(EventsTest, ThrowingHandlerEndsTheRaiseAndReachesTheCaller) {
    Event<int> e;
    e += A;
    e.AddLambda([](int) { throw std::runtime_error("handler"); });
    e += B;
    EXPECT_THROW(e.Raise(0), std::runtime_error);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A"}));
}

TEST_F(EventsTest, HandlersOfDestroyedObjectsAreSkipped) {
    struct Sub : Behaviour {
        int hits = 0;
        void On(int) { ++hits; }
    };
    LoadEmptyScene();
    SceneObject& o = Scenes::Active()->CreateObject("o");
    Sub& s = o.AddComponent<Sub>();
    Event<int> e;
    e.Add(&s, &Sub::On);
    e.Raise(1);
    EXPECT_EQ(s.hits, 1);
    Engine::DestroyNow(o);
    RunFrames(1);  // frees the object
    EXPECT_NO_THROW(e.Raise(1));
}

StaticEvent<> g_static;

TEST_F(EventsTest, StaticEventsAreClearedByTheProcessReset) {
    g_static.AddLambda([] {});
    EXPECT_TRUE(g_static.HasSubscribers());
    Engine::Get().Reset();
    EXPECT_FALSE(g_static.HasSubscribers());
}

}  // namespace
