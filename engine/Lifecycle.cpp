// The engine's side of the lifecycle: activation, enabling, starts and destruction.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "engine/detail/EngineImpl.h"
#include "engine/detail/ScratchVector.h"

namespace dusk::engine {

// --- Impl: lifecycle -----------------------------------------------------------------------

namespace detail {
namespace {
struct PlainBehaviour final : Behaviour {};
}  // namespace

// Whether the dynamic type of `b` overrides `hook`, read from the virtual tables (the Itanium
// C++ ABI that GCC and Clang use on Linux): a pointer to a virtual member holds 1 + the slot's
// byte offset, and an override puts another address (or a this-adjusting thunk) in that slot.
// Overrides that call the base first still count as overrides.
bool Overrides(const Behaviour& b, void (Behaviour::*hook)()) {
#if defined(__GXX_ABI_VERSION)
    struct PmfRep {
        uintptr_t ptr;
        ptrdiff_t adj;
    };
    static_assert(sizeof(PmfRep) == sizeof(hook));
    PmfRep rep;
    std::memcpy(&rep, &hook, sizeof rep);
    if ((rep.ptr & 1) == 0) return true;
    size_t slot = (rep.ptr - 1) / sizeof(void*);
    static const PlainBehaviour plain;
    auto table = [](const Behaviour& x) { return *reinterpret_cast<void* const* const*>(&x); };
    return table(b)[slot] != table(plain)[slot];
#else
    (void)b;
    (void)hook;
    return true;
#endif
}

namespace {
// Which per-frame hooks a behaviour overrides, remembered per virtual table (a small table per
// thread, like the component type test): the answer depends on nothing else, and a wave's
// units start hundreds of behaviours of a dozen types in one frame.
struct HookOverrides {
    bool tick, late, physics;
};

HookOverrides HookOverridesOf(const Behaviour& b) {
    auto compute = [&b] {
        return HookOverrides{Overrides(b, &Behaviour::OnTick), Overrides(b, &Behaviour::OnLateTick),
                             Overrides(b, &Behaviour::OnPhysicsStep)};
    };
#if defined(__GXX_ABI_VERSION)
    struct Slot {
        const void* table = nullptr;
        HookOverrides hooks{};
    };
    constexpr size_t kSlots = 128;
    static thread_local Slot slots[kSlots];
    const void* table = *reinterpret_cast<const void* const*>(&b);
    const size_t home = (reinterpret_cast<uintptr_t>(table) * 0x9E3779B97F4A7C15ull) >> 57;
    for (size_t i = 0; i < 2; ++i) {
        Slot& slot = slots[(home + i) % kSlots];
        if (slot.table == table) return slot.hooks;
        if (!slot.table) {
            slot = {table, compute()};
            return slot.hooks;
        }
    }
#endif
    return compute();
}
}  // namespace
}  // namespace detail

void Engine::Impl::Registered(Behaviour& b) {
    b.order_ = b.ExecutionOrder();
    b.seq_ = ++nextSeq;
    ++behaviourCount;
}

void Engine::Impl::RefreshActive(SceneObject& root) {
    bool now = root.ComputeActiveInTree();
    if (now == root.activeInTree_) return;
    if (now)
        Activate(root);
    else
        Deactivate(root);
}

void Engine::Impl::Activate(SceneObject& root, std::vector<Behaviour*>* batchOut) {
    detail::ScratchVector<Behaviour*> local;
    std::vector<Behaviour*>& batch = batchOut ? *batchOut : *local;
    root.VisitTree(false, [&](const SceneObject& co) {
        auto& o = const_cast<SceneObject&>(co);
        o.activeInTree_ = o.ComputeActiveInTree();
        if (!o.activeInTree_) return true;
        for (auto& c : o.components_)
            if (auto* b = ComponentAs<Behaviour>(c.get())) batch.push_back(b);
        return true;
    });
    if (!batchOut) RunAwake(batch);
}

void Engine::Impl::RunAwake(std::vector<Behaviour*>& batch) {
    auto before = [](const Behaviour* a, const Behaviour* b) { return a->order_ < b->order_; };
    if (batch.size() <= 32) {
        // A spawned object's few behaviours, mostly in order already: an insertion sort, stable
        // like the other, without its buffer.
        for (size_t i = 1; i < batch.size(); ++i) {
            Behaviour* b = batch[i];
            size_t j = i;
            for (; j > 0 && before(b, batch[j - 1]); --j) batch[j] = batch[j - 1];
            batch[j] = b;
        }
    } else {
        std::stable_sort(batch.begin(), batch.end(), before);
    }
    detail::ScratchVector<Ref<Behaviour>> held;
    std::vector<Ref<Behaviour>>& refs = *held;
    refs.assign(batch.begin(), batch.end());
    for (auto& r : refs) {
        Behaviour* b = r.get();
        if (!b || b->destroyRequested() || !b->object().activeInTree_) continue;
        if (!b->created_) {
            b->created_ = true;
            Guard(*b, "OnCreate", [&] { b->OnCreate(); });
        }
        if (!r || b->destroyRequested() || !b->object().activeInTree_) continue;
        if (b->enabled_ && !b->live_) {
            b->live_ = true;
            Guard(*b, "OnEnable", [&] { b->OnEnable(); });
            // The batch's handle moves into the start queue: no second handle per behaviour.
            if (r && b->live_) QueueStart(std::move(r));
        }
    }
}

void Engine::Impl::Deactivate(SceneObject& root) {
    std::vector<Behaviour*> batch;
    root.VisitTree(true, [&](const SceneObject& co) {
        auto& o = const_cast<SceneObject&>(co);
        if (!o.activeInTree_) return true;
        o.activeInTree_ = false;
        for (auto& c : o.components_)
            if (auto* b = ComponentAs<Behaviour>(c.get())) batch.push_back(b);
        return true;
    });
    std::vector<Ref<Behaviour>> refs(batch.begin(), batch.end());
    for (auto& r : refs) {
        Behaviour* b = r.get();
        if (!b) continue;
        StopRoutinesOf(*b);
        if (b->live_ && !b->object().activeInTree_) {
            b->live_ = false;
            Guard(*b, "OnDisable", [&] { b->OnDisable(); });
        }
    }
}

void Engine::Impl::SetBehaviourEnabled(Behaviour& b, bool enabled) {
    if (b.destroyRequested() || !b.object().activeInTree_) return;
    if (enabled && !b.live_) {
        if (!b.created_) {
            b.created_ = true;
            Guard(b, "OnCreate", [&] { b.OnCreate(); });
        }
        b.live_ = true;
        Guard(b, "OnEnable", [&] { b.OnEnable(); });
        if (b.live_) QueueStart(b);
    } else if (!enabled && b.live_) {
        b.live_ = false;
        Guard(b, "OnDisable", [&] { b.OnDisable(); });
    }
}

void Engine::Impl::QueueStart(Behaviour& b) {
    if (!b.started_ && !b.startQueued_) QueueStart(Ref<Behaviour>(&b));
}

void Engine::Impl::QueueStart(Ref<Behaviour>&& handle) {
    Behaviour& b = *handle;
    if (b.started_ || b.startQueued_) return;
    b.startQueued_ = true;
    pendingStarts.push_back(std::move(handle));
}

void Engine::Impl::RunPendingStarts() {
    for (size_t i = 0; i < pendingStarts.size(); ++i) {
        Behaviour* b = pendingStarts[i].get();
        if (!b) continue;
        b->startQueued_ = false;
        if (b->started_ || !b->live_ || b->destroyRequested()) continue;
        b->started_ = true;
        const detail::HookOverrides hooks = detail::HookOverridesOf(*b);
        for (auto [want, list] : {std::pair{hooks.tick, &tick}, std::pair{hooks.late, &late},
                                  std::pair{hooks.physics, &physics}})
            if (want) {
                list->adds.push_back(b);
                b->hookLists_ |= list->bit;
            }
        Guard(*b, "OnStart", [&] { b->OnStart(); });
    }
    pendingStarts.clear();
}

// --- Impl: destruction ---------------------------------------------------------------------

void Engine::Impl::RequestDestroy(SceneObject& o) {
    if (o.destroyRequested_) return;
    o.VisitAll([&](SceneObject& x) {
        x.destroyRequested_ = true;
        for (auto& c : x.components_) {
            c->destroyRequested_ = true;
            if (auto* b = ComponentAs<Behaviour>(c.get())) StopRoutinesOf(*b);
        }
    });
    destroyQueue.emplace_back(Ref<SceneObject>(&o));
}

void Engine::Impl::RequestDestroy(Component& c) {
    if (c.destroyRequested_) return;
    c.destroyRequested_ = true;
    if (auto* b = ComponentAs<Behaviour>(&c)) StopRoutinesOf(*b);
    destroyQueue.emplace_back(Ref<Component>(&c));
}

std::unique_ptr<SceneObject> Engine::Impl::Detach(SceneObject& o) {
    auto* list = o.parent_ ? &o.parent_->children_ : (o.scene_ ? &o.scene_->roots_ : nullptr);
    if (!list) return nullptr;
    for (auto it = list->begin(); it != list->end(); ++it) {
        if (it->get() == &o) {
            auto self = std::move(*it);
            list->erase(it);
            return self;
        }
    }
    return nullptr;
}

void Engine::Impl::FinishDestroy(SceneObject& o) {
    if (!o.IsAlive()) return;
    Ref<SceneObject> guard(&o);
    std::vector<SceneObject*> tree;
    o.VisitAll([&](SceneObject& x) { tree.push_back(&x); });
    std::vector<Ref<Behaviour>> behaviours;
    for (SceneObject* x : tree) {
        x->destroyRequested_ = true;
        for (auto& c : x->components_) {
            c->destroyRequested_ = true;
            if (auto* b = ComponentAs<Behaviour>(c.get())) behaviours.emplace_back(b);
        }
    }
    for (auto& r : behaviours) {
        Behaviour* b = r.get();
        if (b && b->live_) {
            b->live_ = false;
            Guard(*b, "OnDisable", [&] { b->OnDisable(); });
        }
    }
    for (auto& r : behaviours) {
        Behaviour* b = r.get();
        if (b && b->created_) Guard(*b, "OnDestroy", [&] { b->OnDestroy(); });
        if (b) StopRoutinesOf(*b);
    }
    if (!guard) return;
    // Hooks may have added objects to the tree: everything under it dies now.
    o.VisitAll([&](SceneObject& x) {
        x.activeInTree_ = false;
        for (auto& c : x.components_) {
            c->MarkDead();
            LeftHooks(*c);
        }
        x.MarkDead();
        x.ComponentsChanged();
    });
    std::unique_ptr<SceneObject> owned = Detach(o);
    if (owned) graveyard.push_back(std::move(owned));
}

void Engine::Impl::LeftHooks(Component& c) {
    if (auto* b = ComponentAs<Behaviour>(&c); b && b->hookLists_) leftHooks.push_back(b);
}

void Engine::Impl::FinishDestroy(Component& c) {
    if (!c.IsAlive()) return;
    Ref<Component> guard(&c);
    c.destroyRequested_ = true;
    if (auto* b = ComponentAs<Behaviour>(&c)) {
        if (b->live_) {
            b->live_ = false;
            Guard(*b, "OnDisable", [&] { b->OnDisable(); });
        }
        if (guard && b->created_) Guard(*b, "OnDestroy", [&] { b->OnDestroy(); });
        if (guard) StopRoutinesOf(*b);
    }
    if (!guard) return;
    c.MarkDead();
    LeftHooks(c);
    auto& list = c.owner_->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &c) {
            graveyard.push_back(std::move(*it));
            list.erase(it);
            c.owner_->ComponentsChanged();
            break;
        }
    }
}

void Engine::Impl::ProcessDelayedDestroys() {
    if (delayedDestroys.empty()) return;
    std::vector<DelayedDestroy> due;
    std::erase_if(delayedDestroys, [&](DelayedDestroy& d) {
        bool gone = std::visit([](auto& r) { return !r; }, d.target);
        if (gone) return true;
        if (d.due <= time.time + 1e-7) {
            due.push_back(std::move(d));
            return true;
        }
        return false;
    });
    for (auto& d : due)
        std::visit(
            [&](auto& r) {
                if (auto* t = r.get()) RequestDestroy(*t);
            },
            d.target);
}

void Engine::Impl::FlushDestroys() {
    while (!destroyQueue.empty()) {
        auto batch = std::move(destroyQueue);
        destroyQueue.clear();
        for (auto& item : batch)
            std::visit(
                [&](auto& r) {
                    if (auto* t = r.get()) FinishDestroy(*t);
                },
                item);
    }
    // Only the lists that lost a member are walked, and their entries are not read: the
    // behaviours lie apart in memory.
    if (!leftHooks.empty()) {
        std::sort(leftHooks.begin(), leftHooks.end());
        uint8_t lost = 0;
        for (Behaviour* b : leftHooks) lost |= b->hookLists_;
        for (HookList* list : {&tick, &late, &physics})
            if (lost & list->bit) list->Remove(leftHooks);
        leftHooks.clear();
    }
    graveyard.clear();
    sceneGraveyard.clear();
}

// --- Engine: destroy API -------------------------------------------------------------------

void Engine::Destroy(SceneObject& object, double delaySeconds) {
    auto& im = Get().impl();
    if (delaySeconds > 0)
        im.delayedDestroys.push_back({Ref<SceneObject>(&object), im.time.time + delaySeconds});
    else
        im.RequestDestroy(object);
}

void Engine::Destroy(Component& component, double delaySeconds) {
    auto& im = Get().impl();
    if (delaySeconds > 0)
        im.delayedDestroys.push_back({Ref<Component>(&component), im.time.time + delaySeconds});
    else
        im.RequestDestroy(component);
}

void Engine::DestroyNow(SceneObject& object) {
    auto& im = Get().impl();
    im.RequestDestroy(object);
    im.FinishDestroy(object);
}

void Engine::DestroyNow(Component& component) {
    auto& im = Get().impl();
    im.RequestDestroy(component);
    im.FinishDestroy(component);
}

}  // namespace dusk::engine
