#pragma once
// The physics world: one Box2D world without gravity, the registered colliders and bodies, and
// the contact pairs that the callbacks are derived from. Internal to the physics module.
#include <box2d/box2d.h>

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/Bounds.h"
#include "engine/physics/detail/Shapes.h"

namespace dusk::engine {
class Collider;
class ContactListener;
class Rigidbody;
}  // namespace dusk::engine

namespace dusk::engine::physics_detail {

class World : public b2ContactFilter {
  public:
    static World& Get();

    void Register(Collider& c);
    // Leaves the world; touching trigger pairs get their exit now.
    void Unregister(Collider& c);
    // Leaves the world without callbacks (the collider dies without its hooks).
    void Forget(Collider& c);
    void Register(Rigidbody& rb);
    void Unregister(Rigidbody& rb);
    void Forget(Rigidbody& rb);
    // Puts the body where its object now is.
    void Teleport(Rigidbody& rb);

    void Step(float dt);
    // Trigger pairs that Box2D's pair search has found (for tests).
    size_t triggerPairCount() const {
        return triggerPairs_.size() - deadTriggerPairs_ + newTriggerPairs_.size();
    }
    // Catches up colliders that joined since the last step, so fields set right after adding
    // one count in queries at once.
    void SyncRecent();

    // Every registered collider on a layer of `layerMask` whose broad-phase box meets `box`, in
    // no particular order. Layers are as the world last saw them.
    template <class F>
    void ForEachNear(const Bounds& box, uint32_t layerMask, F&& fn);

    size_t colliderCount() const { return colliders_.size(); }
    size_t bodyCount() const { return bodies_.size(); }
    size_t contactCount() const { return pairs_.size() - gone_; }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

  private:
    World();
    struct Pair {
        uint64_t lo, hi;  // creation ids, lower first
        Collider* a;      // the lower id
        Collider* b;
        bool trigger;
        bool enteredA = false, enteredB = false;  // which sides have had their enter
        // Left the world while this step's callbacks run; dropped once they are done, so
        // the events' places in the list hold meanwhile.
        bool gone = false;
        bool stay = false;  // owes this step's stay (a trigger pair that touched before)
    };
    struct TriggerPair;
    enum class EventKind : uint8_t { TriggerExit, TriggerEnter, CollisionEnter, TriggerStay };
    struct Event {
        EventKind kind;
        uint64_t lo, hi;
        Collider* a;
        Collider* b;
        bool toA, toB;  // exits only: which sides get one
        bool done = false;
        size_t pair = 0;  // enters and stays: the pair's place in `pairs_`
    };

    static void EnsureSystem();
    void MakeWorld();
    void Reset();
    Rigidbody* FindBody(const Collider& c, const Rigidbody* exclude) const;
    void Attach(Collider& c, Rigidbody* rb);
    void Detach(Collider& c);
    void DestroyFixture(Collider& c);
    // Rebuilds what the world holds for `c` (fixture, or query-tree entry) from `w`.
    void BuildShape(Collider& c, const WorldShape& w);
    void PlaceInTree(Collider& c);
    void UpdateWorldShape(Collider& c);
    // Tree places are caught up lazily, when a search asks for the layer.
    void Flush(int layer);
    void Place(Collider& c);
    void Unstale(Collider& c);
    void DropProxy(Collider& c);
    // In searches: fixtures of a body switched off are not.
    static bool Searchable(const Collider& c);
    // `stepping`: a world step follows, which places the riders of simulated bodies anew.
    void SyncCollider(Collider& c, bool stepping = false);
    // True when neither the transform (by its world version), the shape's fields nor the body
    // moved since the built shape was last found right: its world shape is the same too.
    static bool SeenUnmoved(const Collider& c, uint64_t worldVersion);
    static void See(Collider& c, uint64_t worldVersion);
    void Refilter(Collider& c);
    void PreStep(Rigidbody& rb);
    void PostStep(Rigidbody& rb);
    void ApplyMass(Rigidbody& rb);
    void Contacts();
    void SortPairs(std::vector<Pair>& pairs);
    void Deliver();
    void DeliverEvent(const Event& e);
    void Send(Collider& self, Collider& other, EventKind kind, const Event& e);
    // The pair of an enter or stay, while it is still in the world.
    Pair* LivePair(const Event& e);
    void DropGone();
    static bool OwesExit(const Pair& p);
    static Event ExitOf(const Pair& p);
    // Drops the pairs and pending events of `c`; returns the exits it still owes.
    std::vector<Event> Sever(Collider& c);
    void RefreshListeners(Collider& c);
    // Trigger pairs: Box2D finds them, its step keeps no contacts for them, and whether they
    // touch is worked out here just as its step would, without its per-contact upkeep.
    void AddTriggerPair(b2Fixture* a, b2Fixture* b);
    void ReleaseTriggerPair(const TriggerPair& p);
    void DropTriggerPairs(Collider& c);
    void UpdateTriggerPairs();
    // Whether a stay to `c` would reach a listener that does something with it.
    bool HearsStays(Collider& c);
    // HearsStays would say no, with nothing to refresh.
    static bool KnownDeaf(const Collider& c);

    std::unique_ptr<b2World> world_;
    // Searches walk their own trees, one per layer, so a search of some layers never visits
    // the colliders of the others. Colliders on layers that touch nothing stay out of Box2D
    // (its pair search would cost every step) and are only here.
    std::array<std::unique_ptr<b2DynamicTree>, 32> trees_;
    std::array<std::vector<Collider*>, 32> stale_;  // moved since placed, by layer
    std::vector<Collider*> colliders_;              // by creation id
    std::vector<Rigidbody*> bodies_;                // by creation id
    std::vector<Collider*> recent_;                 // joined since the last step
    struct TriggerPair {
        b2Fixture* a = nullptr;  // in the order Box2D's contact holds them
        b2Fixture* b = nullptr;
        uint64_t lo = 0, hi = 0;  // the colliders' ids, lower first
        bool touching = false;
        bool tested = false;  // `touching` was found with the bodies at these places
        b2Transform testedA{}, testedB{};
    };
    // The trigger pairs by their fixtures, in one flat table: Box2D offers every known pair
    // again whenever either side moves far, so the look-up must not allocate or chase nodes.
    class FixturePairSet {
      public:
        bool Contains(const b2Fixture* a, const b2Fixture* b) const;
        void Insert(const b2Fixture* a, const b2Fixture* b);  // one not in the set
        void Erase(const b2Fixture* a, const b2Fixture* b);
        void Clear();

      private:
        struct Slot {
            const b2Fixture* a = nullptr;  // null: free
            const b2Fixture* b = nullptr;
        };
        size_t Home(const b2Fixture* a, const b2Fixture* b) const;
        size_t Find(const b2Fixture* a, const b2Fixture* b) const;  // its slot, or a free one
        void Grow();
        std::vector<Slot> slots_;  // a power of two, at most half full
        size_t size_ = 0;
    };
    // Kept in the order of the contact pairs (by ids), so the touching ones need no sort each
    // step; pairs found since the last update wait in `newTriggerPairs_` and merge in then.
    std::vector<TriggerPair> triggerPairs_, newTriggerPairs_;
    size_t deadTriggerPairs_ = 0;  // in `triggerPairs_`: released, with null fixtures
    FixturePairSet triggerIndex_;
    std::vector<Pair> pairs_, scratch_, solid_;  // sorted by ids
    struct SortKey {
        uint64_t key;
        uint32_t at;
    };
    std::vector<SortKey> keys_;
    std::vector<Pair> sorted_;
    size_t gone_ = 0;                      // pairs marked gone
    std::vector<Event> pending_, enters_;  // this step's exits and enters
    size_t cursor_ = 0;
    bool delivering_ = false;
    uint64_t layersVersion_ = 0;
    // The layer matrix as of this step's start: only the step asks it of fixtures.
    std::array<uint32_t, 32> collide_{};
    bool Touch(int a, int b) const;
};

Collider* ColliderOf(b2Fixture* f);
// What b2TestOverlap says of two circles, without its general search.
bool CirclesTouch(const b2CircleShape& a, const b2Transform& xa, const b2CircleShape& b,
                  const b2Transform& xb);
// What b2TestOverlap says of a polygon and a circle where that is clear by a wide margin (the
// centre well inside, or well beyond a side): 1 or 0; -1 near the edge, for the general test.
int PolygonCircleClearly(const b2PolygonShape& polygon, const b2Transform& xa,
                         const b2CircleShape& circle, const b2Transform& xb);

template <class F>
void World::ForEachNear(const Bounds& box, uint32_t layerMask, F&& fn) {
    struct Callback {
        F* fn;
        const b2DynamicTree* tree;
        bool QueryCallback(int32 proxy) {
            auto* c = static_cast<Collider*>(tree->GetUserData(proxy));
            if (Searchable(*c)) (*fn)(c);
            return true;
        }
    } cb;
    cb.fn = &fn;
    b2AABB aabb;
    aabb.lowerBound = {box.min.x, box.min.y};
    aabb.upperBound = {box.max.x, box.max.y};
    for (uint32_t m = layerMask; m != 0; m &= m - 1) {
        const int layer = std::countr_zero(m);
        Flush(layer);
        const b2DynamicTree* tree = trees_[static_cast<size_t>(layer)].get();
        if (!tree) continue;
        cb.tree = tree;
        tree->Query(&cb, aabb);
    }
}

}  // namespace dusk::engine::physics_detail
