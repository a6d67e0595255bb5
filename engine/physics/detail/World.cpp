#include "engine/physics/detail/World.h"

#include <box2d/b2_common.h>
#include <box2d/b2_timer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <limits>
#include <span>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reset.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/TypeName.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"

namespace dusk::engine::physics_detail {

uint64_t NextColliderId();
uint64_t NextBodyId();
void ResetIds();

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kMinSize = 1e-4f;

template <class T>
void InsertById(std::vector<T*>& list, T* item) {
    // Ids grow with creation: a new one nearly always goes last, with no search through the
    // items' memory.
    if (list.empty() || list.back()->id() < item->id()) {
        list.push_back(item);
        return;
    }
    auto it = std::lower_bound(list.begin(), list.end(), item,
                               [](const T* a, const T* b) { return a->id() < b->id(); });
    list.insert(it, item);
}

template <class T>
void EraseItem(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

// For a list kept by id: a search in place of a walk, which at thousands of colliders cost
// every leaving one a pass over half the list.
template <class T>
void EraseById(std::vector<T*>& list, T* item) {
    auto it = std::lower_bound(list.begin(), list.end(), item,
                               [](const T* a, const T* b) { return a->id() < b->id(); });
    if (it != list.end() && *it == item) list.erase(it);
}

// Bitwise, as a transform tells a change.
bool SameBits(Vec2 a, Vec2 b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool Near(float a, float b) { return std::fabs(a - b) <= 1e-5f * std::max(1.0f, std::fabs(a)); }

// The collider sync runs these for every moving collider every step: inlined, they cost a few
// operations instead of calls and copies of shapes.
#define DUSK_HOT_INLINE [[gnu::always_inline]] inline

DUSK_HOT_INLINE bool SameShape(const WorldShape& a, const WorldShape& b) {
    if (a.kind != b.kind) return false;
    bool pose = Near(a.center.x, b.center.x) && Near(a.center.y, b.center.y);
    if (a.kind == WorldShape::Circle) return pose && Near(a.radius, b.radius);
    return pose && Near(a.half.x, b.half.x) && Near(a.half.y, b.half.y) && Near(a.cos, b.cos) &&
           Near(a.sin, b.sin);
}

float AngleOf(const WorldShape& s) {
    return s.kind == WorldShape::Box ? std::atan2(s.sin, s.cos) : 0.0f;
}

// The shape in the frame of a body at `xf`.
DUSK_HOT_INLINE WorldShape InFrame(const WorldShape& w, const b2Transform& xf) {
    WorldShape l = w;
    b2Vec2 c = b2MulT(xf, b2Vec2(w.center.x, w.center.y));
    l.center = {c.x, c.y};
    l.cos = w.cos * xf.q.c + w.sin * xf.q.s;
    l.sin = w.sin * xf.q.c - w.cos * xf.q.s;
    return l;
}

DUSK_HOT_INLINE WorldShape ToWorld(const WorldShape& l, const b2Transform& xf) {
    WorldShape w = l;
    b2Vec2 c = b2Mul(xf, b2Vec2(l.center.x, l.center.y));
    w.center = {c.x, c.y};
    w.cos = xf.q.c * l.cos - xf.q.s * l.sin;
    w.sin = xf.q.s * l.cos + xf.q.c * l.sin;
    return w;
}

// Box2D keeps a fixture's place in its pair search to itself; the trigger pairs need it.
struct FixtureAccess : b2Fixture {
    static int32 ProxyId(const b2Fixture& f) { return (f.*&FixtureAccess::m_proxies)[0].proxyId; }
};

// What Box2D's step would say of a trigger pair: its overlap test, in the contact's order.
bool TriggerTouching(const b2Fixture& a, const b2Fixture& b, const b2Transform& xa,
                     const b2Transform& xb) {
    const b2Shape* sa = a.GetShape();
    const b2Shape* sb = b.GetShape();
    if (sa->GetType() == b2Shape::e_circle && sb->GetType() == b2Shape::e_circle)
        return CirclesTouch(*static_cast<const b2CircleShape*>(sa), xa,
                            *static_cast<const b2CircleShape*>(sb), xb);
    if (sa->GetType() == b2Shape::e_polygon && sb->GetType() == b2Shape::e_circle) {
        const int clear = PolygonCircleClearly(*static_cast<const b2PolygonShape*>(sa), xa,
                                               *static_cast<const b2CircleShape*>(sb), xb);
        if (clear >= 0) return clear == 1;
    }
    return b2TestOverlap(sa, 0, sb, 0, xa, xb);
}

bool SameBits(const b2Transform& a, const b2Transform& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The order of contact pairs: by the lower id, then the higher.
template <class P>
bool ByIds(const P& x, const P& y) {
    return x.lo != y.lo ? x.lo < y.lo : x.hi < y.hi;
}

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The step walks bodies and colliders in id order, and they lie scattered over the heap: each
// walk asks for the memory of the entries a few places ahead, first the component, then (once
// that has had time to arrive) its object with the transform and its Box2D body.
constexpr size_t kAhead = 4;
// Bodies and colliders together, past which the walks ask ahead.
constexpr size_t kPrefetchFrom = 256;

void PrefetchLines(const void* p, size_t bytes) {
    const auto* c = static_cast<const char*>(p);
    for (size_t at = 0; at < bytes; at += 64) __builtin_prefetch(c + at);
}

template <class T>
void PrefetchAhead(const std::vector<T*>& list, size_t i, const b2Body* (*body)(const T&)) {
    if (i + 2 * kAhead < list.size()) PrefetchLines(list[i + 2 * kAhead], sizeof(T));
    if (i + kAhead >= list.size()) return;
    const T& next = *list[i + kAhead];
    const SceneObject& o = next.object();
    __builtin_prefetch(&o);
    PrefetchLines(&o.transform(), sizeof(Transform));
    if (const b2Body* b = body(next)) PrefetchLines(b, 128);
}

// A moved body marks its object's children stale, and they lie apart on the heap: the after-step
// walk asks for their transforms a little ahead, once the object asked for earlier has arrived.
void PrefetchChildTransforms(const std::vector<Rigidbody*>& list, size_t i) {
    if (i + kAhead / 2 >= list.size()) return;
    const SceneObject& o = list[i + kAhead / 2]->object();
    for (size_t k = 0, n = o.childCount(); k < n; ++k)
        PrefetchLines(&o.child(k).transform(), sizeof(Transform));
}

void LogListenerError(const Component& c, const char* hook, const char* what) {
    Log::Error("{}.{} on '{}': {}", TypeName(typeid(c)), hook, c.object().Path(), what);
}

}  // namespace

Collider* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }

int PolygonCircleClearly(const b2PolygonShape& polygon, const b2Transform& xa,
                         const b2CircleShape& circle, const b2Transform& xb) {
    // The circle's centre in the polygon's frame, and how far it lies beyond the nearest side.
    const b2Vec2 c = b2MulT(xa, b2Mul(xb, circle.m_p));
    float separation = -std::numeric_limits<float>::infinity();
    int32 side = 0;
    float extent = 0;
    for (int32 i = 0; i < polygon.m_count; ++i) {
        const float s = b2Dot(polygon.m_normals[i], c - polygon.m_vertices[i]);
        if (s > separation) {
            separation = s;
            side = i;
        }
        extent = std::max(extent,
                          std::fabs(polygon.m_vertices[i].x) + std::fabs(polygon.m_vertices[i].y));
    }
    const float reach = polygon.m_radius + circle.m_radius;
    // Far above the rounding of either computation at these magnitudes, far below any gap that
    // matters; NaN falls through to the general test.
    const float slack = 1e-4f * (1 + std::fabs(xa.p.x) + std::fabs(xa.p.y) + std::fabs(xb.p.x) +
                                 std::fabs(xb.p.y) + std::fabs(c.x) + std::fabs(c.y) + extent +
                                 std::fabs(circle.m_p.x) + std::fabs(circle.m_p.y) + reach);
    if (separation < -slack) return 1;
    if (separation > reach + slack) return 0;
    // A centre outside is no farther from the polygon than from its nearest point on that side.
    const b2Vec2 from = polygon.m_vertices[side];
    const b2Vec2 along = polygon.m_vertices[side + 1 < polygon.m_count ? side + 1 : 0] - from;
    const float t = std::clamp(b2Dot(c - from, along) / b2Dot(along, along), 0.0f, 1.0f);
    if (b2Distance(c, from + t * along) < reach - slack) return 1;
    return -1;
}

// Box2D's distance search on two one-point proxies ends at once with the two placed centres as
// its witnesses, so its answer is this arithmetic, operation for operation: the same placing,
// length, radii and limit give the same bits.
bool CirclesTouch(const b2CircleShape& a, const b2Transform& xa, const b2CircleShape& b,
                  const b2Transform& xb) {
    const b2Vec2 ca = b2Mul(xa, a.m_p);
    const b2Vec2 cb = b2Mul(xb, b.m_p);
    float distance = b2Distance(ca, cb);
    const float radii = a.m_radius + b.m_radius;
    if (distance > radii && distance > b2_epsilon)
        distance -= radii;
    else
        distance = 0;
    return distance < 10.0f * b2_epsilon;
}

World& World::Get() {
    // Never destroyed: colliders that die at process exit still unregister safely.
    static World* world = new World();
    return *world;
}

World::World() { MakeWorld(); }

void World::MakeWorld() {
    world_ = std::make_unique<b2World>(b2Vec2(0, 0));
    world_->SetAllowSleeping(false);
    // Bodies move a short way per step, and fast movers are placed by their transforms: no
    // sweeps needed.
    world_->SetContinuousPhysics(false);
    world_->SetContactFilter(this);
    for (auto& tree : trees_) tree.reset();
}

void World::EnsureSystem() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Engine::AddSystem(FramePhase::PhysicsStep, "physics",
                      [] { World::Get().Step(Time::fixedDelta()); });
    OnProcessReset([] { World::Get().Reset(); });
}

void World::Reset() {
    // Teardown has normally unregistered everything; whatever is left is cut loose.
    for (Collider* c : colliders_) {
        c->registered_ = false;
        c->body_ = nullptr;
        c->fixture_ = nullptr;
        c->proxy_ = -1;
        c->proxyLayer_ = -1;
        c->staleIndex_ = -1;
        c->staleLayer_ = -1;
        c->rb_ = nullptr;
        c->triggerPairs_ = 0;
    }
    for (Rigidbody* rb : bodies_) {
        rb->registered_ = false;
        rb->body_ = nullptr;
        rb->colliders_.clear();
    }
    colliders_.clear();
    bodies_.clear();
    recent_.clear();
    for (auto& list : stale_) list.clear();
    pairs_.clear();
    gone_ = 0;
    triggerPairs_.clear();
    deadTriggerPairs_ = 0;
    newTriggerPairs_.clear();
    triggerIndex_.Clear();
    pending_.clear();
    delivering_ = false;
    MakeWorld();
    ResetIds();
}

bool World::Touch(int a, int b) const {
    if (PhysicsLayers::MaskOf(a) == 0) return false;
    return (collide_[static_cast<size_t>(a)] & PhysicsLayers::MaskOf(b)) != 0;
}

bool World::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    if (!Touch(ColliderOf(a)->builtLayer_, ColliderOf(b)->builtLayer_)) return false;
    if (!a->IsSensor() && !b->IsSensor()) return true;
    AddTriggerPair(a, b);
    return false;
}

void World::AddTriggerPair(b2Fixture* a, b2Fixture* b) {
    // Box2D's contacts put the box first when a circle meets a box.
    if (a->GetType() == b2Shape::e_circle && b->GetType() == b2Shape::e_polygon) std::swap(a, b);
    if (triggerIndex_.Contains(a, b)) return;
    triggerIndex_.Insert(a, b);
    Collider* ca = ColliderOf(a);
    Collider* cb = ColliderOf(b);
    const uint64_t ia = ca->id(), ib = cb->id();
    newTriggerPairs_.push_back({a, b, std::min(ia, ib), std::max(ia, ib)});
    ++ca->triggerPairs_;
    ++cb->triggerPairs_;
}

size_t World::FixturePairSet::Home(const b2Fixture* a, const b2Fixture* b) const {
    const auto x = reinterpret_cast<uintptr_t>(a);
    const auto y = reinterpret_cast<uintptr_t>(b);
    const uint64_t h = (x * 0x9E3779B97F4A7C15ull) ^ (y * 0xC2B2AE3D27D4EB4Full);
    return static_cast<size_t>(h ^ (h >> 29)) & (slots_.size() - 1);
}

size_t World::FixturePairSet::Find(const b2Fixture* a, const b2Fixture* b) const {
    const size_t mask = slots_.size() - 1;
    size_t i = Home(a, b);
    while (slots_[i].a && (slots_[i].a != a || slots_[i].b != b)) i = (i + 1) & mask;
    return i;
}

bool World::FixturePairSet::Contains(const b2Fixture* a, const b2Fixture* b) const {
    return size_ != 0 && slots_[Find(a, b)].a != nullptr;
}

void World::FixturePairSet::Insert(const b2Fixture* a, const b2Fixture* b) {
    if (2 * (size_ + 1) > slots_.size()) Grow();
    slots_[Find(a, b)] = {a, b};
    ++size_;
}

void World::FixturePairSet::Erase(const b2Fixture* a, const b2Fixture* b) {
    if (size_ == 0) return;
    const size_t mask = slots_.size() - 1;
    size_t hole = Find(a, b);
    if (!slots_[hole].a) return;
    --size_;
    // Later entries of the same run move back into the hole, so no search stops early.
    for (size_t i = (hole + 1) & mask; slots_[i].a; i = (i + 1) & mask) {
        const size_t home = Home(slots_[i].a, slots_[i].b);
        // It may fill the hole unless its home lies in the cyclic range (hole, i].
        if (((i - home) & mask) >= ((i - hole) & mask)) {
            slots_[hole] = slots_[i];
            hole = i;
        }
    }
    slots_[hole] = {};
}

void World::FixturePairSet::Clear() {
    slots_.clear();
    size_ = 0;
}

void World::FixturePairSet::Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(std::max<size_t>(64, 2 * old.size()), Slot{});
    for (const Slot& s : old)
        if (s.a) slots_[Find(s.a, s.b)] = s;
}

void World::ReleaseTriggerPair(const TriggerPair& p) {
    --ColliderOf(p.a)->triggerPairs_;
    --ColliderOf(p.b)->triggerPairs_;
    triggerIndex_.Erase(p.a, p.b);
}

void World::DropTriggerPairs(Collider& c) {
    if (c.triggerPairs_ == 0 || !c.fixture_) return;
    const b2Fixture* f = c.fixture_;
    auto drop = [&](const TriggerPair& p) {
        if (p.a != f && p.b != f) return false;
        ReleaseTriggerPair(p);
        return true;
    };
    // The kept list is by ids, lower first: past the pairs whose lower id is this one's, none
    // can hold it. Its pairs there are only marked dead, and the next update, which compacts
    // the list anyway, drops them: a burst of leaving colliders moved the list once each.
    const uint64_t id = c.id();
    for (TriggerPair& p : triggerPairs_) {
        if (p.lo > id || c.triggerPairs_ == 0) break;
        if (!drop(p)) continue;
        p.a = p.b = nullptr;
        p.touching = false;
        ++deadTriggerPairs_;
    }
    if (c.triggerPairs_ > 0) std::erase_if(newTriggerPairs_, drop);
}

// As Box2D's step does for its contacts: a pair whose layers stopped touching or whose
// broad-phase boxes parted is dropped, the rest are tested where the bodies now are.
void World::UpdateTriggerPairs() {
    // The pairs that the latest moves make are found first, as the step would find them.
    auto& manager = const_cast<b2ContactManager&>(world_->GetContactManager());
    manager.FindNewContacts();
    const b2BroadPhase& broadPhase = manager.m_broadPhase;
    auto holds = [&](TriggerPair& p) {
        if (!p.a) return false;  // dead, released when its collider left
        if (!Touch(ColliderOf(p.a)->builtLayer_, ColliderOf(p.b)->builtLayer_) ||
            !broadPhase.TestOverlap(FixtureAccess::ProxyId(*p.a), FixtureAccess::ProxyId(*p.b))) {
            ReleaseTriggerPair(p);
            return false;
        }
        // A fixture's shape stays as built, so the answer changes only with a body's place.
        const b2Transform& xa = p.a->GetBody()->GetTransform();
        const b2Transform& xb = p.b->GetBody()->GetTransform();
        if (!p.tested || !SameBits(xa, p.testedA) || !SameBits(xb, p.testedB)) {
            p.touching = TriggerTouching(*p.a, *p.b, xa, xb);
            p.testedA = xa;
            p.testedB = xb;
            p.tested = true;
        }
        return true;
    };
    auto& pairs = triggerPairs_;
    size_t kept = 0;
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (!holds(pairs[i])) continue;
        if (kept != i) pairs[kept] = pairs[i];
        ++kept;
    }
    pairs.erase(pairs.begin() + static_cast<std::ptrdiff_t>(kept), pairs.end());
    deadTriggerPairs_ = 0;
    if (newTriggerPairs_.empty()) return;
    // The few new ones merge in from the back, so only the pairs after them move.
    std::erase_if(newTriggerPairs_, [&](TriggerPair& p) { return !holds(p); });
    std::sort(newTriggerPairs_.begin(), newTriggerPairs_.end(), ByIds<TriggerPair>);
    size_t i = pairs.size(), j = newTriggerPairs_.size();
    pairs.resize(i + j, TriggerPair{});
    for (size_t k = pairs.size(); j > 0;) {
        if (i > 0 && ByIds(newTriggerPairs_[j - 1], pairs[i - 1]))
            pairs[--k] = pairs[--i];
        else
            pairs[--k] = newTriggerPairs_[--j];
    }
    newTriggerPairs_.clear();
}

// --- registration -------------------------------------------------------------------------

Rigidbody* World::FindBody(const Collider& c, const Rigidbody* exclude) const {
    for (const SceneObject* o = &c.object(); o; o = o->parent()) {
        for (auto& comp : o->components()) {
            auto* rb = ComponentAs<Rigidbody>(comp.get());
            if (rb && rb != exclude && rb->registered_) return rb;
        }
    }
    return nullptr;
}

void World::Register(Collider& c) {
    EnsureSystem();
    if (c.registered_) return;
    c.registered_ = true;
    InsertById(colliders_, &c);
    recent_.push_back(&c);
    Attach(c, FindBody(c, nullptr));
}

void World::SyncRecent() {
    for (Collider* c : recent_) {
        if (c->rb_) {
            Rigidbody& rb = *c->rb_;
            const Transform::Pose pose = rb.transform().pose();
            if (pose.position.xy() != rb.writtenPosition_ || pose.rotation != rb.writtenRotation_)
                Teleport(rb);
        }
        SyncCollider(*c);
    }
    recent_.clear();
}

// Colliders whose layer touches no layer never need a Box2D fixture.
bool Inert(const Collider& c) { return PhysicsLayers::CollisionMask(c.object().layer) == 0; }

void World::Attach(Collider& c, Rigidbody* rb) {
    WorldShape w = c.ComputeWorldShape();
    c.rb_ = rb;
    if (rb) {
        c.body_ = rb->body_;
        InsertById(rb->colliders_, &c);
    } else if (!Inert(c)) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = {w.center.x, w.center.y};
        def.angle = AngleOf(w);
        c.body_ = world_->CreateBody(&def);
    }
    c.builtParent_ = c.object().parent();
    BuildShape(c, w);
}

void World::BuildShape(Collider& c, const WorldShape& w) {
    c.seen_.worldVersion = 0;
    if (c.fixture_) DestroyFixture(c);
    c.builtLayer_ = c.object().layer;
    c.builtTrigger_ = c.isTrigger;
    const bool inert = Inert(c);
    WorldShape local = w;
    if (c.rb_) {
        local = InFrame(w, c.body_->GetTransform());
    } else if (!inert) {
        local.center = {};
        local.cos = 1;
        local.sin = 0;
    }
    c.local_ = local;
    if (inert) {
        UpdateWorldShape(c);
        return;
    }
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef def;
    if (local.kind == WorldShape::Circle) {
        circle.m_p = {local.center.x, local.center.y};
        circle.m_radius = std::max(local.radius, kMinSize);
        def.shape = &circle;
    } else {
        box.SetAsBox(std::max(local.half.x, kMinSize), std::max(local.half.y, kMinSize),
                     {local.center.x, local.center.y}, std::atan2(local.sin, local.cos));
        // Triggers overlap exactly; solid boxes keep the solver's thin skin.
        if (c.isTrigger) box.m_radius = 0;
        def.shape = &box;
    }
    def.density = 0;
    def.friction = 0;
    def.restitution = 0;
    def.isSensor = c.isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.fixture_ = c.body_->CreateFixture(&def);
    UpdateWorldShape(c);
}

// The world shape from the body (or, for a fixed inert collider, as built); its place in the
// search tree of its layer follows when that layer is next searched.
void World::UpdateWorldShape(Collider& c) {
    c.world_ = c.body_ ? ToWorld(c.local_, c.body_->GetTransform()) : c.local_;
    if (c.staleIndex_ >= 0 && c.staleLayer_ == c.builtLayer_) return;
    Unstale(c);
    // A layer outside 0..31 is never searched for.
    if (PhysicsLayers::MaskOf(c.builtLayer_) == 0) {
        if (c.proxy_ >= 0) DropProxy(c);
        return;
    }
    auto& list = stale_[static_cast<size_t>(c.builtLayer_)];
    c.staleIndex_ = static_cast<int>(list.size());
    c.staleLayer_ = c.builtLayer_;
    list.push_back(&c);
}

void World::Flush(int layer) {
    auto& list = stale_[static_cast<size_t>(layer)];
    for (Collider* c : list) {
        c->staleIndex_ = -1;
        c->staleLayer_ = -1;
        Place(*c);
    }
    list.clear();
}

namespace {
// How far a query tree's box reaches past a shape, as a share of the shape's size: a unit that
// moves a little every frame is put back into the tree only every so many frames. Searches
// test every candidate exactly and sort what they find, so a looser box changes no answer.
constexpr float kTreeSlack = 1.0f;

b2AABB Widened(const b2AABB& box, float by) {
    return {{box.lowerBound.x - by, box.lowerBound.y - by},
            {box.upperBound.x + by, box.upperBound.y + by}};
}
}  // namespace

void World::Place(Collider& c) {
    if (c.proxy_ >= 0 && c.proxyLayer_ != c.builtLayer_) DropProxy(c);
    Bounds b = c.world_.bounds();
    b2AABB aabb;
    aabb.lowerBound = {b.min.x, b.min.y};
    aabb.upperBound = {b.max.x, b.max.y};
    float slack = kTreeSlack * std::max(b.max.x - b.min.x, b.max.y - b.min.y);
    if (!std::isfinite(slack)) slack = 0;  // a shape out at infinity keeps its own box
    auto& tree = trees_[static_cast<size_t>(c.builtLayer_)];
    if (!tree) tree = std::make_unique<b2DynamicTree>();
    if (c.proxy_ < 0) {
        c.proxy_ = tree->CreateProxy(Widened(aabb, slack), &c);
        c.proxyLayer_ = c.builtLayer_;
    } else {
        // Kept while the box still holds the shape and is not far too large for it (a shape
        // that shrank, or one that stopped after a fast move). The motion lets the tree
        // stretch the box ahead, as it does in the world's own tree.
        const Vec2 moved = c.world_.center - c.placedAt_;
        const float ahead = 4 * std::max(std::fabs(moved.x), std::fabs(moved.y));
        const b2AABB& kept = tree->GetFatAABB(c.proxy_);
        const bool holds = kept.Contains(aabb) &&
                           Widened(aabb, 4 * (slack + b2_aabbExtension) + ahead).Contains(kept);
        if (!holds) tree->MoveProxy(c.proxy_, Widened(aabb, slack), {moved.x, moved.y});
    }
    c.placedAt_ = c.world_.center;
}

void World::Unstale(Collider& c) {
    if (c.staleIndex_ < 0) return;
    auto& list = stale_[static_cast<size_t>(c.staleLayer_)];
    Collider* last = list.back();
    list[static_cast<size_t>(c.staleIndex_)] = last;
    last->staleIndex_ = c.staleIndex_;
    list.pop_back();
    c.staleIndex_ = -1;
    c.staleLayer_ = -1;
}

void World::DropProxy(Collider& c) {
    trees_[static_cast<size_t>(c.proxyLayer_)]->DestroyProxy(c.proxy_);
    c.proxy_ = -1;
    c.proxyLayer_ = -1;
}

// Box2D keeps no broad-phase entry for the fixtures of a body that is switched off; searches
// pass over them the same way.
bool World::Searchable(const Collider& c) { return !c.fixture_ || c.body_->IsEnabled(); }

void World::DestroyFixture(Collider& c) {
    DropTriggerPairs(c);
    c.body_->DestroyFixture(c.fixture_);
    c.fixture_ = nullptr;
    // Box2D recomputes the mass from densities here; ours comes from the rigid body.
    if (c.rb_) ApplyMass(*c.rb_);
}

void World::Detach(Collider& c) {
    if (c.fixture_) DestroyFixture(c);
    if (c.body_ && !c.rb_) world_->DestroyBody(c.body_);
    Unstale(c);
    if (c.proxy_ >= 0) DropProxy(c);
    if (c.rb_) EraseItem(c.rb_->colliders_, &c);
    c.body_ = nullptr;
    c.rb_ = nullptr;
}

void World::Unregister(Collider& c) {
    if (!c.registered_) return;
    std::vector<Event> owed = Sever(c);
    EraseItem(recent_, &c);
    Detach(c);
    c.registered_ = false;
    EraseById(colliders_, &c);
    for (auto& e : owed) DeliverEvent(e);
}

void World::Forget(Collider& c) {
    if (!c.registered_) return;
    EraseItem(recent_, &c);
    Sever(c);
    Detach(c);
    c.registered_ = false;
    EraseById(colliders_, &c);
}

// A trigger pair owes an exit to each side that heard its enter.
bool World::OwesExit(const Pair& p) { return p.trigger && (p.enteredA || p.enteredB); }

World::Event World::ExitOf(const Pair& p) {
    return {EventKind::TriggerExit, p.lo, p.hi, p.a, p.b, p.enteredA, p.enteredB};
}

std::vector<World::Event> World::Sever(Collider& c) {
    std::vector<Event> owed;
    const uint64_t id = c.id();
    // Exits still queued for this step go out now, before the collider leaves.
    if (delivering_) {
        for (size_t i = cursor_ + 1; i < pending_.size(); ++i) {
            Event& e = pending_[i];
            if (e.done || (e.lo != id && e.hi != id)) continue;
            e.done = true;
            if (e.kind == EventKind::TriggerExit) owed.push_back(e);
        }
    }
    // By ids, lower first: no pair past those whose lower id is this one's can hold it.
    for (Pair& p : pairs_) {
        if (p.lo > id) break;
        if (p.gone || (p.lo != id && p.hi != id)) continue;
        if (OwesExit(p)) owed.push_back(ExitOf(p));
        p.gone = true;
        ++gone_;
    }
    // Gone pairs are dropped together when the next step's contacts are taken, or once they
    // are half the list (a burst of destroys would otherwise compact the whole list once for
    // each collider, and a teardown walk a list that never shrinks).
    if (!delivering_ && 2 * gone_ >= pairs_.size()) DropGone();
    return owed;
}

void World::Register(Rigidbody& rb) {
    EnsureSystem();
    if (rb.registered_) return;
    rb.registered_ = true;
    InsertById(bodies_, &rb);
    const Transform& t = rb.transform();
    Vec3 p = t.position();
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = {p.x, p.y};
    def.angle = t.rotation() * kDegToRad;
    def.fixedRotation = true;
    def.linearDamping = std::max(0.0f, rb.drag);
    if (Finite(rb.velocity)) def.linearVelocity = {rb.velocity.x, rb.velocity.y};
    def.enabled = rb.simulated;
    rb.body_ = world_->CreateBody(&def);
    rb.writtenPosition_ = p.xy();
    rb.writtenRotation_ = t.rotation();
    ApplyMass(rb);
    // Colliders below it now ride on it, unless a nearer body carries them.
    std::vector<Collider*> moving;
    rb.object().VisitTree(false, [&](const SceneObject& o) {
        for (auto& comp : o.components()) {
            auto* c = ComponentAs<Collider>(comp.get());
            if (c && c->registered_ && c->rb_ != &rb && FindBody(*c, nullptr) == &rb)
                moving.push_back(c);
        }
        return true;
    });
    for (Collider* c : moving) {
        Detach(*c);
        Attach(*c, &rb);
    }
}

void World::Unregister(Rigidbody& rb) {
    if (!rb.registered_) return;
    std::vector<Collider*> riders = rb.colliders_;
    rb.registered_ = false;  // so FindBody passes over it
    for (Collider* c : riders) {
        Detach(*c);
        // Riders on a tree that is going away follow soon; the rest move at once.
        if (c->object().activeInTree() && !c->destroyRequested()) Attach(*c, FindBody(*c, &rb));
    }
    world_->DestroyBody(rb.body_);
    rb.body_ = nullptr;
    EraseItem(bodies_, &rb);
}

void World::Forget(Rigidbody& rb) {
    if (!rb.registered_) return;
    // Riders are left without a body; the next step finds them a new one.
    for (Collider* c : std::vector<Collider*>(rb.colliders_)) Detach(*c);
    rb.registered_ = false;
    world_->DestroyBody(rb.body_);
    rb.body_ = nullptr;
    EraseItem(bodies_, &rb);
}

void World::ApplyMass(Rigidbody& rb) {
    float m = rb.mass;
    if (!(m > 0) || !std::isfinite(m)) {
        Log::Warning("physics: rigid body on '{}' has mass {}; using 1", rb.object().Path(), m);
        m = 1;
        rb.mass = 1;
    }
    b2MassData md;
    md.mass = m;
    md.center = {0, 0};
    md.I = 0;
    rb.body_->SetMassData(&md);
    rb.builtMass_ = m;
}

void World::Teleport(Rigidbody& rb) {
    const Transform::Pose pose = rb.transform().pose();
    Vec3 p = pose.position;
    rb.body_->SetTransform({p.x, p.y}, pose.rotation * kDegToRad);
    rb.writtenPosition_ = p.xy();
    rb.writtenRotation_ = pose.rotation;
    for (Collider* c : rb.colliders_) UpdateWorldShape(*c);
}

// --- the step -------------------------------------------------------------------------------

void World::Refilter(Collider& c) {
    c.fixture_->Refilter();
    // Box2D looks for the new pairs this step only when told that something moved.
    c.body_->SetTransform(c.body_->GetPosition(), c.body_->GetAngle());
}

void World::PreStep(Rigidbody& rb) {
    b2Body* b = rb.body_;
    if (b->IsEnabled() != rb.simulated) {
        // Switching off takes the fixtures out of the pair search.
        if (!rb.simulated)
            for (Collider* c : rb.colliders_) DropTriggerPairs(*c);
        b->SetEnabled(rb.simulated);
    }
    if (!rb.simulated) {
        rb.force_ = {};
        return;
    }
    const Transform::Pose pose = rb.transform().pose();
    Vec3 p = pose.position;
    float rot = pose.rotation;
    if (p.xy() != rb.writtenPosition_ || rot != rb.writtenRotation_) {
        b->SetTransform({p.x, p.y}, rot * kDegToRad);
        rb.writtenPosition_ = p.xy();
        rb.writtenRotation_ = rot;
    }
    if (!Finite(rb.velocity)) {
        Log::Warning("physics: rigid body on '{}' had a velocity that is not a number; stopped",
                     rb.object().Path());
        rb.velocity = {};
    }
    b->SetLinearVelocity({rb.velocity.x, rb.velocity.y});
    b->SetLinearDamping(std::max(0.0f, rb.drag));
    if (rb.mass != rb.builtMass_) ApplyMass(rb);
    if (rb.force_ != Vec2{}) {
        if (Finite(rb.force_)) b->ApplyForceToCenter({rb.force_.x, rb.force_.y}, true);
        rb.force_ = {};
    }
}

bool World::SeenUnmoved(const Collider& c, uint64_t worldVersion) {
    const Collider::Seen& s = c.seen_;
    if (s.worldVersion != worldVersion || !SameBits(s.offset, c.offset) ||
        !SameBits(s.extent, c.extent()))
        return false;
    if (!c.rb_) return true;
    const b2Transform& xf = c.body_->GetTransform();
    const float body[4] = {xf.p.x, xf.p.y, xf.q.c, xf.q.s};
    return std::memcmp(body, s.body, sizeof body) == 0;
}

void World::See(Collider& c, uint64_t worldVersion) {
    Collider::Seen& s = c.seen_;
    s.worldVersion = worldVersion;
    s.offset = c.offset;
    s.extent = c.extent();
    if (c.rb_) {
        const b2Transform& xf = c.body_->GetTransform();
        s.body[0] = xf.p.x;
        s.body[1] = xf.p.y;
        s.body[2] = xf.q.c;
        s.body[3] = xf.q.s;
    }
}

void World::SyncCollider(Collider& c, bool stepping) {
    // In the step the layer matrix is the one it started with.
    const int layer = c.object().layer;
    const bool inert =
        stepping ? PhysicsLayers::MaskOf(layer) == 0 || collide_[static_cast<size_t>(layer)] == 0
                 : Inert(c);
    // A new parent, a layer that now touches something (or nothing), or no body yet: start
    // over.
    if (c.object().parent() != c.builtParent_ || inert != (c.fixture_ == nullptr) ||
        (!inert && !c.body_)) {
        Detach(c);
        Attach(c, FindBody(c, nullptr));
        return;
    }
    const uint64_t version = c.transform().worldVersion();
    const bool unmoved = SeenUnmoved(c, version);
    if (!unmoved) {
        WorldShape w = c.ComputeWorldShape();
        bool same;
        if (c.rb_) {
            same = SameShape(InFrame(w, c.body_->GetTransform()), c.local_);
        } else if (inert) {
            same = SameShape(w, c.local_);
        } else {
            b2Vec2 pos{w.center.x, w.center.y};
            float angle = AngleOf(w);
            if (pos != c.body_->GetPosition() || angle != c.body_->GetAngle())
                c.body_->SetTransform(pos, angle);
            WorldShape local = w;
            local.center = {};
            local.cos = 1;
            local.sin = 0;
            same = SameShape(local, c.local_);
        }
        if (!same || c.isTrigger != c.builtTrigger_) {
            BuildShape(c, w);
            return;
        }
        See(c, version);
    } else if (c.isTrigger != c.builtTrigger_) {
        BuildShape(c, c.ComputeWorldShape());
        return;
    }
    bool relayered = false;
    if (c.object().layer != c.builtLayer_) {
        c.builtLayer_ = c.object().layer;
        if (c.fixture_) Refilter(c);
        relayered = true;
    }
    if (stepping && c.rb_ && c.rb_->simulated) return;  // PostStep places it
    // Unmoved, its body where it was when last seen (every move of a body that does not
    // step passes through here or the teleport, both placing the collider anew), and already
    // waiting in its layer's stale list: the update would write the same bits again.
    if (unmoved && !relayered && c.staleIndex_ >= 0 && c.staleLayer_ == c.builtLayer_) return;
    UpdateWorldShape(c);
}

void World::PostStep(Rigidbody& rb) {
    if (!rb.simulated) return;
    b2Vec2 p = rb.body_->GetPosition();
    b2Vec2 v = rb.body_->GetLinearVelocity();
    Transform& t = rb.transform();
    Vec3 old = t.position();
    if (p.x != old.x || p.y != old.y) {
        t.SetPosition({p.x, p.y, old.z});
        rb.writtenPosition_ = t.position().xy();
    }
    rb.velocity = {v.x, v.y};
    for (Collider* c : rb.colliders_) UpdateWorldShape(*c);
}

void World::Step(float dt) {
    if (layersVersion_ != PhysicsLayers::version()) {
        layersVersion_ = PhysicsLayers::version();
        for (int i = 0; i < PhysicsLayers::kCount; ++i)
            collide_[static_cast<size_t>(i)] = PhysicsLayers::CollisionMask(i);
        // Inertness may have changed too; SyncCollider below sorts that out.
        for (Collider* c : colliders_)
            if (c->fixture_) Refilter(*c);
    }
    auto bodyOf = [](const Rigidbody& rb) -> const b2Body* { return rb.body_; };
    auto colliderBody = [](const Collider& c) -> const b2Body* { return c.body_; };
    // A small world stays in the cache from step to step: asking ahead would only cost.
    const bool ahead = bodies_.size() + colliders_.size() > kPrefetchFrom;
    for (size_t i = 0; i < bodies_.size(); ++i) {
        if (ahead) PrefetchAhead<Rigidbody>(bodies_, i, bodyOf);
        PreStep(*bodies_[i]);
    }
    for (size_t i = 0; i < colliders_.size(); ++i) {
        if (ahead) PrefetchAhead<Collider>(colliders_, i, colliderBody);
        SyncCollider(*colliders_[i], true);
    }
    recent_.clear();
    UpdateTriggerPairs();
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    for (size_t i = 0; i < bodies_.size(); ++i) {
        if (ahead) {
            PrefetchAhead<Rigidbody>(bodies_, i, bodyOf);
            PrefetchChildTransforms(bodies_, i);
        }
        PostStep(*bodies_[i]);
    }
    Contacts();
}

// --- contacts -------------------------------------------------------------------------------

World::Pair* World::LivePair(const Event& e) {
    if (e.pair >= pairs_.size()) return nullptr;
    Pair& p = pairs_[e.pair];
    return p.gone ? nullptr : &p;
}

void World::DropGone() {
    if (gone_ == 0) return;
    std::erase_if(pairs_, [](const Pair& p) { return p.gone; });
    gone_ = 0;
}

void World::Contacts() {
    DropGone();  // the pairs that colliders left since the last step
    auto& solid = solid_;
    solid.clear();
    for (b2Contact* k = world_->GetContactList(); k; k = k->GetNext()) {
        if (!k->IsTouching()) continue;
        Collider* a = ColliderOf(k->GetFixtureA());
        Collider* b = ColliderOf(k->GetFixtureB());
        // From the destroy request on a collider is out of every contact.
        if (a->destroyRequested() || b->destroyRequested()) continue;
        if (b->id() < a->id()) std::swap(a, b);
        bool trigger = k->GetFixtureA()->IsSensor() || k->GetFixtureB()->IsSensor();
        solid.push_back({a->id(), b->id(), a, b, trigger});
    }
    SortPairs(solid);
    // The trigger pairs are in order already: merge the two.
    auto& now = scratch_;
    now.clear();
    size_t s = 0;
    for (const TriggerPair& t : triggerPairs_) {
        if (!t.touching) continue;
        Collider* a = ColliderOf(t.a);
        Collider* b = ColliderOf(t.b);
        if (a->destroyRequested() || b->destroyRequested()) continue;
        if (b->id() < a->id()) std::swap(a, b);
        const Pair p{a->id(), b->id(), a, b, true};
        for (; s < solid.size() && !ByIds(p, solid[s]); ++s) now.push_back(solid[s]);
        now.push_back(p);
    }
    now.insert(now.end(), solid.begin() + static_cast<std::ptrdiff_t>(s), solid.end());

    // Exits go first, then enters, then stays, each in the order of the pairs.
    pending_.clear();
    enters_.clear();
    auto exitOf = [&](const Pair& p) {
        if (OwesExit(p)) pending_.push_back(ExitOf(p));
    };
    auto enterOf = [&](const Pair& p, size_t at) {
        enters_.push_back({p.trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, p.lo,
                           p.hi, p.a, p.b, false, false, false, at});
    };
    size_t i = 0, j = 0;
    while (i < pairs_.size() || j < now.size()) {
        const bool takeOld =
            j == now.size() ||
            (i < pairs_.size() &&
             (pairs_[i].lo != now[j].lo ? pairs_[i].lo < now[j].lo : pairs_[i].hi < now[j].hi));
        const bool takeNew = !takeOld && (i == pairs_.size() || pairs_[i].lo != now[j].lo ||
                                          pairs_[i].hi != now[j].hi);
        if (takeOld) {
            exitOf(pairs_[i++]);
        } else if (takeNew) {
            enterOf(now[j], j);
            ++j;
        } else {
            const Pair& old = pairs_[i++];
            Pair& cur = now[j];
            if (old.trigger == cur.trigger) {
                cur.enteredA = old.enteredA;
                cur.enteredB = old.enteredB;
                if (cur.trigger) cur.stay = true;
            } else {
                exitOf(old);
                enterOf(cur, j);
            }
            ++j;
        }
    }
    pairs_.swap(now);
    gone_ = 0;

    pending_.insert(pending_.end(), enters_.begin(), enters_.end());
    Deliver();
}

void World::SortPairs(std::vector<Pair>& pairs) {
    // Ids below 2^32 pack into one key: sorting keys and places moves far less than sorting
    // the pairs, which matters at thousands of pairs a step.
    const bool packable =
        std::all_of(pairs.begin(), pairs.end(), [](const Pair& p) { return (p.hi >> 32) == 0; });
    if (!packable || pairs.size() > UINT32_MAX) {
        std::sort(pairs.begin(), pairs.end(), [](const Pair& x, const Pair& y) {
            return x.lo != y.lo ? x.lo < y.lo : x.hi < y.hi;
        });
        return;
    }
    keys_.clear();
    for (size_t i = 0; i < pairs.size(); ++i)
        keys_.push_back({pairs[i].lo << 32 | pairs[i].hi, static_cast<uint32_t>(i)});
    std::sort(keys_.begin(), keys_.end(),
              [](const SortKey& x, const SortKey& y) { return x.key < y.key; });
    sorted_.clear();
    for (const SortKey& k : keys_) sorted_.push_back(pairs[k.at]);
    pairs.swap(sorted_);
}

void World::Deliver() {
    delivering_ = true;
    for (cursor_ = 0; cursor_ < pending_.size(); ++cursor_) {
        if (pending_[cursor_].done) continue;
        pending_[cursor_].done = true;
        Event e = pending_[cursor_];
        DeliverEvent(e);
    }
    // Then the stays, in the order of the pairs (whose places hold until the end): read off
    // the pairs, as most of them reach no listener.
    for (size_t j = 0; j < pairs_.size(); ++j) {
        if (j + kAhead < pairs_.size() && pairs_[j + kAhead].stay) {
            __builtin_prefetch(pairs_[j + kAhead].a);
            __builtin_prefetch(pairs_[j + kAhead].b);
        }
        const Pair& p = pairs_[j];
        if (!p.stay || p.gone) continue;
        // What DeliverEvent would find first for most stays, without its calls: a side
        // without its enter yet, or two sides that are known deaf and kept their listeners.
        if (!(p.enteredA && p.enteredB) || (KnownDeaf(*p.a) && KnownDeaf(*p.b))) continue;
        DeliverEvent({EventKind::TriggerStay, p.lo, p.hi, p.a, p.b, false, false, false, j});
    }
    delivering_ = false;
    pending_.clear();
    DropGone();
}

void World::DeliverEvent(const Event& e) {
    if (e.kind == EventKind::TriggerExit) {
        Ref<Collider> a(e.a), b(e.b);
        if (e.toA) Send(*e.a, *e.b, e.kind, e);
        if (e.toB && a && b) Send(*e.b, *e.a, e.kind, e);
        return;
    }
    // A collider whose destruction was asked for during this step's callbacks is out too.
    if (e.a->destroyRequested() || e.b->destroyRequested()) return;
    Pair* p = LivePair(e);
    if (!p) return;
    if (e.kind == EventKind::TriggerStay &&
        (!(p->enteredA && p->enteredB) || (!HearsStays(*e.a) && !HearsStays(*e.b))))
        return;
    if (e.kind != EventKind::TriggerStay) p->enteredA = true;
    Send(*e.a, *e.b, e.kind, e);
    p = LivePair(e);
    if (!p) return;
    if (e.kind != EventKind::TriggerStay) p->enteredB = true;
    Send(*e.b, *e.a, e.kind, e);
}

void World::RefreshListeners(Collider& c) {
    auto& cache = c.listeners_;
    // No component joined or left the collider's object since the list was last right.
    const SceneObject& owner = c.object();
    if (cache.listsVersion == owner.componentsVersion()) return;
    cache.listsVersion = owner.componentsVersion();
    const auto& comps = owner.components();
    const Component* last = comps.empty() ? nullptr : comps.back().get();
    // Components only ever join at the end, so the count, the last one and the liveness of
    // the cached ones tell whether the list is still right.
    bool fresh = cache.componentCount == comps.size() && cache.last == last &&
                 std::all_of(cache.items.begin(), cache.items.end(),
                             [](const auto& item) { return static_cast<bool>(item.first); });
    if (fresh) return;
    cache.items.clear();
    c.deafToStays_ = false;
    for (auto& comp : comps)
        if (auto* l = ComponentAs<ContactListener>(comp.get()))
            cache.items.emplace_back(comp.get(), l);
    cache.componentCount = comps.size();
    cache.last = last;
}

bool World::KnownDeaf(const Collider& c) {
    return c.deafToStays_ && c.listeners_.listsVersion == c.object().componentsVersion();
}

bool World::HearsStays(Collider& c) {
    RefreshListeners(c);
    if (c.deafToStays_) return false;
    const bool hears = std::any_of(c.listeners_.items.begin(), c.listeners_.items.end(),
                                   [](const auto& item) { return item.second->hearsStays_; });
    c.deafToStays_ = !hears;
    return hears;
}

void World::Send(Collider& self, Collider& other, EventKind kind, const Event& e) {
    RefreshListeners(self);
    if (self.listeners_.items.empty()) return;
    Ref<Collider> selfRef(&self), otherRef(&other);
    // A copy: a callback may destroy a listener or add components to the object. Most
    // colliders have one or two, kept off the heap.
    using Item = std::pair<Ref<Component>, ContactListener*>;
    const auto& cached = self.listeners_.items;
    std::array<Item, 4> few;
    std::vector<Item> many;
    std::span<Item> items;
    if (cached.size() <= few.size()) {
        std::copy(cached.begin(), cached.end(), few.begin());
        items = std::span<Item>(few.data(), cached.size());
    } else {
        many = cached;
        items = many;
    }
    for (auto& [ref, listener] : items) {
        Component* comp = ref.get();
        if (!comp || comp->destroyRequested()) continue;
        const char* hook = "OnTriggerStay";
        try {
            switch (kind) {
                case EventKind::TriggerEnter:
                    hook = "OnTriggerEnter";
                    listener->OnTriggerEnter(other);
                    break;
                case EventKind::TriggerStay:
                    listener->OnTriggerStay(other);
                    break;
                case EventKind::TriggerExit:
                    hook = "OnTriggerExit";
                    listener->OnTriggerExit(other);
                    break;
                case EventKind::CollisionEnter:
                    hook = "OnCollisionEnter";
                    listener->OnCollisionEnter(other);
                    break;
            }
        } catch (const std::exception& ex) {
            if (ref) LogListenerError(*ref, hook, ex.what());
        } catch (...) {
            if (ref) LogListenerError(*ref, hook, "unknown exception");
        }
        if (!selfRef || !otherRef) return;
        // An enter or stay ends once its pair is gone (a collider left the world meanwhile).
        if (kind != EventKind::TriggerExit && !LivePair(e)) return;
    }
}

}  // namespace dusk::engine::physics_detail

// Box2D times every island it solves (several clock reads per island and step) for a profile this
// engine never reads: with a few hundred bodies awake that was ~5% of a battle frame. These take
// the place of its timer in the whole program; its profile reads zero.
b2Timer::b2Timer() = default;
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0; }
