// Contact callbacks: enter, stay and exit pair up whatever ends a contact.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/World.h"
#include "tests/engine/physics_test_scene.h"

namespace dusk::test {
namespace {

using namespace engine;

std::vector<std::string> g_log;

// Logs "<self> <event> <other>".
class Recorder : public Behaviour, public ContactListener {
  public:
    std::function<void(Recorder&, Collider&)> onEnter;
    int enters = 0, stays = 0, exits = 0, collisions = 0;

    void OnTriggerEnter(Collider& other) override {
        ++enters;
        Note("enter", other);
        if (onEnter) onEnter(*this, other);
    }
    void OnTriggerStay(Collider& other) override {
        ++stays;
        Note("stay", other);
    }
    void OnTriggerExit(Collider& other) override {
        ++exits;
        Note("exit", other);
    }
    void OnCollisionEnter(Collider& other) override {
        ++collisions;
        Note("collide", other);
    }

  private:
    void Note(const char* what, Collider& other) {
        g_log.push_back(object().name + " " + what + " " + other.object().name);
    }
};

struct Pair {
    SceneObject *a = nullptr, *b = nullptr;
    Rigidbody* aBody = nullptr;
    CircleCollider *aCollider = nullptr, *bCollider = nullptr;
    Recorder *aRec = nullptr, *bRec = nullptr;
};

class ContactTest : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        g_log.clear();
    }
    // A moving trigger with a body, and a fixed solid circle overlapping it.
    void MakePair() {
        a = &Make("A");
        aBody = &a->AddComponent<Rigidbody>();
        aCollider = &a->AddComponent<CircleCollider>();
        aCollider->isTrigger = true;
        aRec = &a->AddComponent<Recorder>();
        b = &Make("B", {0.8f, 0});
        bCollider = &b->AddComponent<CircleCollider>();
        bRec = &b->AddComponent<Recorder>();
        pair = {a, b, aBody, aCollider, bCollider, aRec, bRec};
    }
    SceneObject *a = nullptr, *b = nullptr;
    Rigidbody* aBody = nullptr;
    CircleCollider *aCollider = nullptr, *bCollider = nullptr;
    Recorder *aRec = nullptr, *bRec = nullptr;
    Pair pair;
};

TEST_F(ContactTest, EnterOnceThenStayEveryStep) {
    MakePair();
    Steps(5);
    EXPECT_EQ(aRec->enters, 1);
    EXPECT_EQ(bRec->enters, 1);
    EXPECT_EQ(aRec->stays, 4);
    EXPECT_EQ(bRec->stays, 4);
    EXPECT_EQ(aRec->exits + bRec->exits, 0);
    // The lower creation id hears first.
    ASSERT_GE(g_log.size(), 2u);
    EXPECT_EQ(g_log[0], "A enter B");
    EXPECT_EQ(g_log[1], "B enter A");
}

struct EndCase {
    const char* name;
    std::function<void(Pair&)> act;
    int aEnter, aExit, bEnter, bExit;
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class ContactEndTest : public ContactTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ContactEndTest, ExitBalancesEnter) {
    const EndCase& c = GetParam();
    MakePair();
    Steps(2);
    ASSERT_EQ(aRec->enters, 1);
    Ref<Recorder> aAlive(aRec);
    c.act(pair);
    size_t logAtAction = g_log.size();
    Steps(3);
    int aEnter = aAlive ? aAlive->enters : 1, aExit = aAlive ? aAlive->exits : 0;
    EXPECT_EQ(aEnter, c.aEnter);
    EXPECT_EQ(aExit, c.aExit);
    EXPECT_EQ(bRec->enters, c.bEnter);
    EXPECT_EQ(bRec->exits, c.bExit);
    // Nothing reaches A once its destruction was asked for, and no stays follow an exit.
    for (size_t i = logAtAction; i < g_log.size(); ++i) {
        if (c.aExit == 0) {
            EXPECT_NE(g_log[i].rfind("A ", 0), 0u) << g_log[i];
        }
        EXPECT_EQ(g_log[i].find(" stay "), std::string::npos) << g_log[i];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContactEndTest,
    ::testing::Values(
        EndCase{"DisableMovingCollider", [](Pair& p) { p.aCollider->SetEnabled(false); }, 1, 1, 1,
                1},
        EndCase{"DisableFixedCollider", [](Pair& p) { p.bCollider->SetEnabled(false); }, 1, 1, 1,
                1},
        EndCase{"DeactivateObject", [](Pair& p) { p.a->SetActive(false); }, 1, 1, 1, 1},
        EndCase{"DestroyObject", [](Pair& p) { Engine::Destroy(*p.a); }, 1, 0, 1, 1},
        EndCase{"DestroyObjectNow", [](Pair& p) { Engine::DestroyNow(*p.a); }, 1, 0, 1, 1},
        EndCase{"DestroyColliderOnly", [](Pair& p) { Engine::Destroy(*p.aCollider); }, 1, 1, 1, 1},
        EndCase{"MoveApart",
                [](Pair& p) {
                    p.aBody->SetPosition({-5, 0});
                },
                1, 1, 1, 1},
        EndCase{"LayerStopsTouching",
                [](Pair& p) { p.a->layer = PhysicsLayers::NameToLayer("range"); }, 1, 1, 1, 1},
        EndCase{"BodyNotSimulated", [](Pair& p) { p.aBody->simulated = false; }, 1, 1, 1, 1},
        // Without its body the trigger is fixed, and two fixed colliders never touch.
        EndCase{"BodyDisabled", [](Pair& p) { p.aBody->SetEnabled(false); }, 1, 1, 1, 1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ContactTest, ABurstOfDestroysBetweenStepsOwesEachSurvivorItsExitsOnce) {
    // A moving trigger touched by six fixed circles; half of them go at once between steps.
    MakePair();
    std::vector<SceneObject*> ring{b};
    for (int i = 1; i < 6; ++i) {
        const float angle = static_cast<float>(i) * 1.0472f;
        SceneObject& o =
            Make("R" + std::to_string(i), {0.8f * std::cos(angle), 0.8f * std::sin(angle), 0});
        o.AddComponent<CircleCollider>();
        o.AddComponent<Recorder>();
        ring.push_back(&o);
    }
    Steps(2);
    ASSERT_EQ(aRec->enters, 6);
    ASSERT_EQ(Physics::contactCount(), 6u);
    for (size_t i = 0; i < ring.size(); i += 2) Engine::DestroyNow(*ring[i]);
    EXPECT_EQ(Physics::contactCount(), 3u) << "the pairs leave with their colliders";
    const size_t logAtDestroy = g_log.size();
    Steps(3);
    EXPECT_EQ(aRec->enters, 6);
    EXPECT_EQ(aRec->exits, 3);
    EXPECT_EQ(Physics::contactCount(), 3u);
    for (size_t i = 1; i < ring.size(); i += 2) {
        const Recorder* r = ring[i]->GetComponent<Recorder>();
        EXPECT_EQ(r->enters, 1) << ring[i]->name;
        EXPECT_EQ(r->exits, 0) << ring[i]->name;
        EXPECT_GT(r->stays, 0) << ring[i]->name;
    }
    for (size_t i = logAtDestroy; i < g_log.size(); ++i)
        for (size_t k = 0; k < ring.size(); k += 2)
            EXPECT_EQ(g_log[i].find(k == 0 ? " B" : " R" + std::to_string(k)), std::string::npos)
                << g_log[i] << ": nothing is heard of a destroyed collider after its exit";
}

TEST_F(ContactTest, ALeavingColliderEndsThePairsWhereItsIdIsLowerAndHigher) {
    // A moving trigger M between two fixed circles: made after L and before R, so it is the
    // higher id of one pair and the lower of the other. Each row destroys some of the three at
    // once between steps, in the order given (a pair may lose both sides before an update).
    struct Row {
        const char* gone;
        int lExits, mExits, rExits;
        size_t contactsLeft, triggerPairsLeft;
    };
    for (const Row& row :
         {Row{"L", 0, 1, 0, 1, 1}, Row{"M", 1, 0, 1, 0, 0}, Row{"R", 0, 1, 0, 1, 1},
          Row{"LM", 0, 0, 1, 0, 0}, Row{"ML", 0, 0, 1, 0, 0}, Row{"RL", 0, 2, 0, 0, 0}}) {
        SCOPED_TRACE(row.gone);
        std::vector<SceneObject*> made;
        for (auto [name, x] : {std::pair{"L", -0.8f}, {"M", 0.0f}, {"R", 0.8f}}) {
            SceneObject& o = Make(name, {x, 0, 0});
            if (std::string(name) == "M") o.AddComponent<Rigidbody>();
            o.AddComponent<CircleCollider>().isTrigger = std::string(name) == "M";
            o.AddComponent<Recorder>();
            made.push_back(&o);
        }
        Steps(2);
        ASSERT_EQ(Physics::contactCount(), 2u);
        ASSERT_EQ(physics_detail::World::Get().triggerPairCount(), 2u);
        const std::string gone = row.gone;
        auto isGone = [&](const SceneObject* o) { return gone.find(o->name) != std::string::npos; };
        for (char name : gone)
            Engine::DestroyNow(**std::find_if(made.begin(), made.end(), [&](SceneObject* o) {
                return o->name == std::string(1, name);
            }));
        EXPECT_EQ(Physics::contactCount(), row.contactsLeft);
        EXPECT_EQ(physics_detail::World::Get().triggerPairCount(), row.triggerPairsLeft);
        Steps(3);
        EXPECT_EQ(Physics::contactCount(), row.contactsLeft);
        EXPECT_EQ(physics_detail::World::Get().triggerPairCount(), row.triggerPairsLeft);
        const int exits[] = {row.lExits, row.mExits, row.rExits};
        for (size_t i = 0; i < made.size(); ++i) {
            if (isGone(made[i])) continue;
            const Recorder* r = made[i]->GetComponent<Recorder>();
            EXPECT_EQ(r->enters, i == 1 ? 2 : 1) << made[i]->name;
            EXPECT_EQ(r->exits, exits[i]) << made[i]->name;
        }
        for (SceneObject* o : made)
            if (!isGone(o)) Engine::DestroyNow(*o);
        Steps(1);
        ASSERT_EQ(Physics::contactCount(), 0u);
        ASSERT_EQ(physics_detail::World::Get().triggerPairCount(), 0u);
    }
}

TEST_F(ContactTest, ColliderLeavingDuringEnterOwesExitOnlyToSidesThatEntered) {
    MakePair();
    // A hears first and switches B's collider off before B has heard.
    aRec->onEnter = [&](Recorder&, Collider& other) { other.SetEnabled(false); };
    Steps(3);
    EXPECT_EQ(aRec->enters, 1);
    EXPECT_EQ(aRec->exits, 1);
    EXPECT_EQ(bRec->enters, 0);
    EXPECT_EQ(bRec->exits, 0);
}

TEST_F(ContactTest, DestroyInOwnEnterStopsFurtherCallbacks) {
    MakePair();
    a->AddComponent<Recorder>();
    aRec->onEnter = [](Recorder& self, Collider&) { Engine::Destroy(self.object()); };
    Steps(3);
    // The second listener on the dying object hears nothing: one enter is logged for A.
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "A enter B"), 1);
    EXPECT_EQ(bRec->enters, 1);
    EXPECT_EQ(bRec->stays, 0);
    EXPECT_EQ(bRec->exits, 1);
}

class Thrower : public Behaviour, public ContactListener {
  public:
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("boom"); }
};

TEST_F(ContactTest, ThrowingListenerIsLoggedAndOthersStillHear) {
    MakePair();
    a->AddComponent<Thrower>();
    auto& after = a->AddComponent<Recorder>();
    Steps(1);
    EXPECT_EQ(after.enters, 1);
    bool logged = false;
    for (auto& line : LogTexts())
        logged |= line.find("OnTriggerEnter") != std::string::npos &&
                  line.find("boom") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(ContactTest, SeveralEntersInOneStepComeInCreationOrder) {
    // Created right to left, so creation order differs from any spatial order.
    for (const char* n : {"T1", "T2", "T3"}) {
        float x = n[1] == '1' ? 3.0f : n[1] == '2' ? 2.0f : 1.0f;
        auto& t = Make(n, {x, 0});
        t.AddComponent<CircleCollider>().isTrigger = true;
    }
    auto& m = Make("M", {2, 0});
    m.AddComponent<Rigidbody>();
    m.AddComponent<CircleCollider>().radius = 1.5f;
    m.AddComponent<Recorder>();
    Steps(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"M enter T1", "M enter T2", "M enter T3"}));
}

// Logs each callback as (kind, own collider's id, other's id), across every listener.
struct IdEvent {
    char kind;  // 'e'nter, 's'tay, 'x' exit, 'c'ollision
    uint64_t self, other;
    uint64_t lo() const { return std::min(self, other); }
    uint64_t hi() const { return std::max(self, other); }
};
std::vector<IdEvent> g_ids;

class IdRecorder : public Behaviour, public ContactListener {
  public:
    void OnTriggerEnter(Collider& other) override { Note('e', other); }
    void OnTriggerStay(Collider& other) override { Note('s', other); }
    void OnTriggerExit(Collider& other) override { Note('x', other); }
    void OnCollisionEnter(Collider& other) override { Note('c', other); }

  private:
    void Note(char kind, Collider& other) {
        g_ids.push_back({kind, object().GetComponent<Collider>()->id(), other.id()});
    }
};

// Pairs come and go in every step while two movers sweep a row of colliders made in scrambled
// order, solid and trigger pairs side by side: each step's exits, then enters (solid and
// trigger mixed), then stays must each come in the order of the pairs' ids, the lower id's
// side first, and every enter must meet its exit.
TEST_F(ContactTest, EventsOfEachStepComeInPairOrderWhilePairsComeAndGo) {
    constexpr int kRow = 12;
    const int order[kRow] = {7, 2, 11, 0, 5, 9, 3, 10, 1, 6, 8, 4};
    for (int i : order) {
        auto& o = Make("R" + std::to_string(i), {static_cast<float>(i), i % 3 == 0 ? 0.4f : 0});
        auto& c = o.AddComponent<CircleCollider>();
        c.radius = 0.3f;
        c.isTrigger = i % 2 == 0;
        o.AddComponent<IdRecorder>();
    }
    // A wide trigger sweeping right, and a solid body sweeping left along the same row.
    auto& sweep = Make("Sweep", {-2, 0});
    auto& sweepBody = sweep.AddComponent<Rigidbody>();
    auto& wide = sweep.AddComponent<CircleCollider>();
    wide.isTrigger = true;
    wide.radius = 1.7f;
    sweep.AddComponent<IdRecorder>();
    auto& push = Make("Push", {kRow + 2.0f, 0.2f});
    auto& pushBody = push.AddComponent<Rigidbody>();
    pushBody.mass = 100;
    push.AddComponent<CircleCollider>().radius = 0.45f;
    push.AddComponent<IdRecorder>();
    int enters = 0, exits = 0, stays = 0, collisions = 0;
    for (int step = 0; step < 92; ++step) {
        sweepBody.velocity = {9, 0};
        pushBody.velocity = {-9, 0};
        if (step == 90) {  // whatever is still touching parts now
            sweepBody.SetPosition({50, 50});
            pushBody.SetPosition({-50, -50});
        }
        g_ids.clear();
        Steps(1);
        // Exits, then enters and collisions, then stays.
        auto rank = [](char k) { return k == 'x' ? 0 : k == 's' ? 2 : 1; };
        for (size_t i = 1; i < g_ids.size(); ++i) {
            const IdEvent &a = g_ids[i - 1], &b = g_ids[i];
            SCOPED_TRACE("step " + std::to_string(step) + " event " + std::to_string(i));
            ASSERT_LE(rank(a.kind), rank(b.kind));
            if (rank(a.kind) != rank(b.kind)) continue;
            ASSERT_TRUE(a.lo() < b.lo() || (a.lo() == b.lo() && a.hi() <= b.hi()));
            if (a.lo() == b.lo() && a.hi() == b.hi() && a.kind != 'x') {
                EXPECT_EQ(a.self, a.lo());  // the pair's lower id hears first
            }
        }
        for (const IdEvent& e : g_ids) {
            enters += e.kind == 'e';
            exits += e.kind == 'x';
            stays += e.kind == 's';
            collisions += e.kind == 'c';
        }
    }
    // The sweep crossed the whole row, and everything parted at the end.
    EXPECT_GE(enters, 2 * kRow);
    EXPECT_EQ(enters, exits);
    EXPECT_GT(stays, enters);
    EXPECT_GT(collisions, 0);
}

// Hears enters and exits only, as the counting passives do.
class Counter : public Behaviour, public ContactListener {
  public:
    int enters = 0, exits = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerExit(Collider&) override { ++exits; }
};

// A listener without stays of its own stops being sent them; that must not cost the listeners
// beside it theirs, nor the pair its exit.
TEST_F(ContactTest, ListenersWithoutStaysStillPairEnterWithExit) {
    for (bool recorders : {true, false}) {
        SCOPED_TRACE(recorders ? "beside recorders" : "counters only");
        auto& trigger = Make("T");
        trigger.AddComponent<Rigidbody>();
        trigger.AddComponent<CircleCollider>().isTrigger = true;
        auto& solid = Make("S", {0.8f, 0});
        solid.AddComponent<CircleCollider>();
        auto& tc = trigger.AddComponent<Counter>();
        auto& sc = solid.AddComponent<Counter>();
        Recorder* tr = recorders ? &trigger.AddComponent<Recorder>() : nullptr;
        Steps(6);
        EXPECT_EQ(tc.enters, 1);
        EXPECT_EQ(sc.enters, 1);
        if (tr) {
            EXPECT_EQ(tr->stays, 5);
        }
        trigger.transform().SetLocalPosition({5, 0, 0});
        Steps(2);
        EXPECT_EQ(tc.exits, 1);
        EXPECT_EQ(sc.exits, 1);
        if (tr) {
            EXPECT_EQ(tr->stays, 5);
        }
        Engine::Destroy(trigger);
        Engine::Destroy(solid);
        Steps(1);
    }
}

struct Plain : Behaviour {};

// A collider's listeners are looked up again only when its own object's components change: a
// listener that joins or leaves one object reaches that object's collider on the next step, and
// leaves the other pairs as they were, also where only enter-and-exit listeners were left.
TEST_F(ContactTest, ListenerJoiningOrLeavingAnObjectReachesItsColliderOnly) {
    auto pairAt = [&](const char* t, const char* s, float y) {
        auto& trigger = Make(t, {0, y});
        trigger.AddComponent<Rigidbody>();
        trigger.AddComponent<CircleCollider>().isTrigger = true;
        trigger.AddComponent<Counter>();
        auto& solid = Make(s, {0.8f, y});
        solid.AddComponent<CircleCollider>();
        solid.AddComponent<Counter>();
        return std::pair<SceneObject*, SceneObject*>{&trigger, &solid};
    };
    auto [t1, s1] = pairAt("T1", "S1", 0);
    auto [t2, s2] = pairAt("T2", "S2", 10);
    Steps(3);  // the counters hear their enters and no more stays
    struct Step {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> heard;  // in the next step
    };
    Recorder* joined = nullptr;
    const std::vector<Step> steps = {
        {"nothing changed", [] {}, {}},
        {"a listener joins T1", [&] { joined = &t1->AddComponent<Recorder>(); }, {"T1 stay S1"}},
        {"a counter joins S1, a plain behaviour T2",
         [&] {
             s1->AddComponent<Counter>();
             t2->AddComponent<Plain>();
         },
         {"T1 stay S1"}},
        {"it leaves T1, one joins S2",
         [&] {
             Engine::Destroy(*joined);
             Steps(1);
             g_log.clear();
             s2->AddComponent<Recorder>();
         },
         {"S2 stay T2"}},
        {"S2's object loses a counter",
         [&] { Engine::Destroy(*s2->GetComponent<Counter>()); },
         {"S2 stay T2"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        g_log.clear();
        Steps(1);
        EXPECT_EQ(g_log, step.heard);
    }
}

// Trigger pairs are tracked beside Box2D's contacts: they must meet, part and meet again as
// the shapes do (a circle, or a box that Box2D's contact would put first), shapes that just
// touch count, and no pair outlives its colliders.
TEST_F(ContactTest, TriggerPairsMeetPartAndLeaveNothingBehind) {
    struct Case {
        const char* name;
        bool box;
        float meetAt;  // the trigger's x where it overlaps the circle at x = 3 (radius 0.5)
    };
    for (const Case& c : {Case{"circle", false, 2.2f}, Case{"circle just touching", false, 2.0f},
                          Case{"box", true, 2.2f}}) {
        SCOPED_TRACE(c.name);
        auto& trigger = Make("T");
        auto& body = trigger.AddComponent<Rigidbody>();
        if (c.box) {
            trigger.AddComponent<BoxCollider>().isTrigger = true;
        } else {
            trigger.AddComponent<CircleCollider>().isTrigger = true;
        }
        auto& tr = trigger.AddComponent<Recorder>();
        auto& solid = Make("S", {3, 0});
        solid.AddComponent<CircleCollider>();
        Steps(2);
        EXPECT_EQ(tr.enters, 0);
        body.SetPosition({c.meetAt, 0});
        Steps(2);
        EXPECT_EQ(tr.enters, 1);
        body.SetPosition({-5, 0});
        Steps(2);
        EXPECT_EQ(tr.exits, 1);
        EXPECT_EQ(physics_detail::World::Get().triggerPairCount(), 0u);
        body.SetPosition({c.meetAt, 0});
        Steps(2);
        EXPECT_EQ(tr.enters, 2);
        Engine::Destroy(trigger);
        Engine::Destroy(solid);
        Steps(1);
        EXPECT_EQ(physics_detail::World::Get().triggerPairCount(), 0u);
    }
}

TEST_F(ContactTest, SolidBodiesCollideOnceAndAreKeptApart) {
    auto& l = Make("L", {-1, 0});
    auto& lb = l.AddComponent<Rigidbody>();
    l.AddComponent<CircleCollider>();
    auto& lr = l.AddComponent<Recorder>();
    auto& r = Make("R", {1, 0});
    auto& rb = r.AddComponent<Rigidbody>();
    r.AddComponent<CircleCollider>();
    auto& rr = r.AddComponent<Recorder>();
    for (int i = 0; i < 100; ++i) {
        lb.velocity = {2, 0};
        rb.velocity = {-2, 0};
        Steps(1);
    }
    EXPECT_EQ(lr.collisions, 1);
    EXPECT_EQ(rr.collisions, 1);
    EXPECT_EQ(lr.enters + rr.enters, 0);
    EXPECT_GT(r.transform().position().x - l.transform().position().x, 0.95f);
}

TEST_F(ContactTest, LayersThatDoNotTouchPassThrough) {
    int range = PhysicsLayers::NameToLayer("range");
    auto& l = Make("L", {-1, 0});
    l.layer = range;
    auto& lb = l.AddComponent<Rigidbody>();
    l.AddComponent<CircleCollider>();
    auto& lr = l.AddComponent<Recorder>();
    auto& r = Make("R", {0, 0});
    r.AddComponent<CircleCollider>();
    lb.velocity = {5, 0};
    Steps(40);
    EXPECT_EQ(lr.collisions, 0);
    EXPECT_GT(l.transform().position().x, 2.0f);
}

TEST_F(ContactTest, MatrixChangeEndsContactsAtNextStep) {
    MakePair();
    Steps(2);
    PhysicsLayers::SetCollision(0, 0, false);
    Steps(1);
    EXPECT_EQ(aRec->exits, 1);
    EXPECT_EQ(bRec->exits, 1);
    PhysicsLayers::Reload();
    Steps(1);
    EXPECT_EQ(aRec->enters, 2);
}

// A trigger pair's answer may only be kept while neither shape changed: every way of changing
// one (with no other move) is heard at the next step, and a pair that parts and meets again is
// heard each time.
TEST_F(ContactTest, TriggerPairsHearEveryChangeOfPlaceOrShape) {
    struct Scene {
        SceneObject *holder = nullptr, *t = nullptr, *s = nullptr;
        Rigidbody* body = nullptr;  // the trigger's, unless it is fixed
        CircleCollider *tc = nullptr, *sc = nullptr;
    };
    using Act = std::function<void(Scene&)>;
    struct Step {
        Act act;
        int enters, exits;  // the trigger's totals after the step
    };
    struct Case {
        const char* name;
        bool fixed;  // the trigger has no body and follows its holder; the solid has one
        std::vector<Step> steps;
    };
    auto none = [](Scene&) {};
    auto place = [](float x) {
        return [x](Scene& w) {
            if (w.body)
                w.body->SetPosition({x, 0});
            else
                w.holder->transform().SetPosition({x, 0, 0});
        };
    };
    // The trigger (radius 0.5) starts at 0, the solid circle (radius 0.5) at 3: apart by 2.
    const std::vector<Case> cases = {
        {"trigger radius grows and shrinks",
         false,
         {{none, 0, 0},
          {[](Scene& w) { w.tc->radius = 2.6f; }, 1, 0},
          {none, 1, 0},
          {[](Scene& w) { w.tc->radius = 0.5f; }, 1, 1}}},
        {"solid radius grows",
         false,
         {{none, 0, 0}, {[](Scene& w) { w.sc->radius = 2.6f; }, 1, 0}}},
        {"offset moves the shape only",
         false,
         {{none, 0, 0},
          {[](Scene& w) {
               w.tc->offset = {2.2f, 0};
           },
           1, 0},
          {[](Scene& w) { w.tc->offset = {}; }, 1, 1}}},
        {"scale grows the shape",
         false,
         {{none, 0, 0},
          {[](Scene& w) {
               w.t->transform().SetLocalScale({6, 6, 1});
           },
           1, 0}}},
        {"body teleported", false, {{none, 0, 0}, {place(2.2f), 1, 0}, {place(-4), 1, 1}}},
        {"transform set under the body",
         false,
         {{none, 0, 0},
          {[](Scene& w) {
               w.t->transform().SetPosition({2.2f, 0, 0});
           },
           1, 0}}},
        {"fixed trigger carried by its holder",
         true,
         {{none, 0, 0}, {place(2.2f), 1, 0}, {none, 1, 0}, {place(-4), 1, 1}}},
        {"solid side moved",
         false,
         {{none, 0, 0},
          {[](Scene& w) {
               w.s->transform().SetPosition({0.8f, 0, 0});
           },
           1, 0}}},
        {"switched off and on while touching",
         false,
         {{place(2.2f), 1, 0},
          {[](Scene& w) { w.tc->SetEnabled(false); }, 1, 1},
          {[](Scene& w) { w.tc->SetEnabled(true); }, 2, 1}}},
        {"away and back within one frame",
         false,
         {{place(2.2f), 1, 0},
          {[&](Scene& w) {
               place(-4)(w);
               place(2.2f)(w);
           },
           1, 0}}},
        // By a hair: the broad phase keeps the pair all along, only the overlap test tells.
        {"parts and meets again on the next steps",
         false,
         {{place(2.05f), 1, 0},
          {place(1.95f), 1, 1},
          {place(2.05f), 2, 1},
          {none, 2, 1},
          {place(1.95f), 2, 2}}},
        {"fixed trigger parts and meets again",
         true,
         {{place(2.05f), 1, 0}, {place(1.95f), 1, 1}, {place(2.05f), 2, 1}}},
        {"solid side parts and meets again",
         false,
         {{place(2.05f), 1, 0},
          {[](Scene& w) {
               w.s->transform().SetPosition({3.1f, 0, 0});
           },
           1, 1},
          {[](Scene& w) {
               w.s->transform().SetPosition({3, 0, 0});
           },
           2, 1}}},
        {"radius shrinks by a hair",
         false,
         {{place(2.05f), 1, 0}, {[](Scene& w) { w.tc->radius = 0.4f; }, 1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene w;
        w.holder = &Make("H");
        w.t = &Make("T");
        w.t->SetParent(w.holder, false);
        if (!c.fixed) w.body = &w.t->AddComponent<Rigidbody>();
        w.tc = &w.t->AddComponent<CircleCollider>();
        w.tc->isTrigger = true;
        auto& rec = w.t->AddComponent<Recorder>();
        w.s = &Make("S", {3, 0});
        w.sc = &w.s->AddComponent<CircleCollider>();
        // Two fixed shapes never pair.
        if (c.fixed) w.s->AddComponent<Rigidbody>();
        for (size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(i);
            c.steps[i].act(w);
            Steps(1);
            EXPECT_EQ(rec.enters, c.steps[i].enters);
            EXPECT_EQ(rec.exits, c.steps[i].exits);
        }
        Engine::Destroy(*w.holder);
        Engine::Destroy(*w.s);
        Steps(1);
    }
}

}  // namespace
}  // namespace dusk::test
