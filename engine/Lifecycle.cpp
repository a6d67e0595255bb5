// Scene objects, behaviours and their lifecycle: activation, enabling, starts and destruction.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/Log.h"
#include "engine/detail/EngineImpl.h"

namespace dusk::engine {

// --- SceneObject -------------------------------------------------------------------------

SceneObject::SceneObject(std::string n) : name(std::move(n)) {}

SceneObject::~SceneObject() {
    // Children and components go first so none of them outlives its owner.
    children_.clear();
    components_.clear();
}

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

std::vector<SceneObject*> SceneObject::children() const {
    std::vector<SceneObject*> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

bool SceneObject::ComputeActiveInTree() const {
    if (!activeSelf_) return false;
    if (parent_) return parent_->activeInTree_;
    return scene_ && scene_->activated_;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    EngineImpl().RefreshActive(*this);
}

int SceneObject::siblingIndex() const {
    const auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this) return static_cast<int>(i);
    return 0;
}

void SceneObject::SetSiblingIndex(int index) {
    auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (!list) return;
    int from = siblingIndex();
    int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == to) return;
    auto self = std::move((*list)[static_cast<size_t>(from)]);
    list->erase(list->begin() + from);
    list->insert(list->begin() + to, std::move(self));
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

void SceneObject::SetSceneRecursive(Scene* s) {
    scene_ = s;
    for (auto& c : children_) c->SetSceneRecursive(s);
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorld) {
    if (newParent == this || (newParent && newParent->IsChildOf(*this))) {
        Log::Error("engine: cannot parent '{}' under itself or its own child", Path());
        return;
    }
    Scene* targetScene = newParent ? newParent->scene_ : (scene_ ? scene_ : Scenes::Active());
    if (newParent == parent_ && targetScene == scene_ && (parent_ || scene_)) return;

    Vec3 worldPos = transform_.position();
    float worldRot = transform_.rotation();
    Vec3 worldScale = transform_.lossyScale();

    auto* dest = newParent ? &newParent->children_ : (targetScene ? &targetScene->roots_ : nullptr);
    if (!dest) {
        Log::Error("engine: no scene to move '{}' into", name);
        return;
    }
    std::unique_ptr<SceneObject> self = EngineImpl().Detach(*this);
    if (!self) {
        Log::Error("engine: '{}' is not in a scene yet and cannot be moved", name);
        return;
    }
    parent_ = newParent;
    SetSceneRecursive(targetScene);
    dest->push_back(std::move(self));

    if (keepWorld) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
        Vec3 ps = parent_ ? parent_->transform_.lossyScale() : Vec3{1, 1, 1};
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        transform_.localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y),
                                 div(worldScale.z, ps.z)};
    }
    EngineImpl().RefreshActive(*this);
}

SceneObject& SceneObject::CreateChild(std::string childName) {
    auto c = std::make_unique<SceneObject>(std::move(childName));
    SceneObject& ref = *c;
    c->parent_ = this;
    c->scene_ = scene_;
    children_.push_back(std::move(c));
    ref.activeInTree_ = ref.ComputeActiveInTree();
    return ref;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const SceneObject* next = nullptr;
        for (auto& c : cur->children_)
            if (!c->destroyRequested_ && c->name == part) {
                next = c.get();
                break;
            }
        cur = next;
    }
    return const_cast<SceneObject*>(cur);
}

std::string SceneObject::Path() const {
    std::string p = name;
    for (const SceneObject* o = parent_; o; o = o->parent_) p = o->name + "/" + p;
    return p;
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    c->owner_ = this;
    components_.push_back(std::move(c));
    if (auto* b = dynamic_cast<Behaviour*>(&ref)) {
        EngineImpl().Registered(*b);
        if (activeInTree_ && !destroyRequested_) {
            std::vector<Behaviour*> batch{b};
            EngineImpl().RunAwake(batch);
        }
    }
}

// --- Behaviour ---------------------------------------------------------------------------

Behaviour::~Behaviour() {
    if (!detail::EngineAlive()) return;
    // Routines die with their owner; normally already stopped at the destroy request.
    if (!routines_.empty()) EngineImpl().StopRoutinesOf(*this);
    if (seq_ != 0 && EngineImpl().behaviourCount > 0) --EngineImpl().behaviourCount;
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    EngineImpl().SetBehaviourEnabled(*this, enabled);
}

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
    std::vector<Behaviour*> local;
    std::vector<Behaviour*>& batch = batchOut ? *batchOut : local;
    root.VisitTree(false, [&](const SceneObject& co) {
        auto& o = const_cast<SceneObject&>(co);
        o.activeInTree_ = o.ComputeActiveInTree();
        if (!o.activeInTree_) return true;
        for (auto& c : o.components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) batch.push_back(b);
        return true;
    });
    if (!batchOut) RunAwake(batch);
}

void Engine::Impl::RunAwake(std::vector<Behaviour*>& batch) {
    std::stable_sort(batch.begin(), batch.end(),
                     [](const Behaviour* a, const Behaviour* b) { return a->order_ < b->order_; });
    std::vector<Ref<Behaviour>> refs(batch.begin(), batch.end());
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
            if (r && b->live_) QueueStart(*b);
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
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) batch.push_back(b);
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
    if (b.started_ || b.startQueued_) return;
    b.startQueued_ = true;
    pendingStarts.emplace_back(&b);
}

void Engine::Impl::RunPendingStarts() {
    for (size_t i = 0; i < pendingStarts.size(); ++i) {
        Behaviour* b = pendingStarts[i].get();
        if (!b) continue;
        b->startQueued_ = false;
        if (b->started_ || !b->live_ || b->destroyRequested()) continue;
        b->started_ = true;
        if (detail::Overrides(*b, &Behaviour::OnTick)) tick.adds.push_back(b);
        if (detail::Overrides(*b, &Behaviour::OnLateTick)) late.adds.push_back(b);
        if (detail::Overrides(*b, &Behaviour::OnPhysicsStep)) physics.adds.push_back(b);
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
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) StopRoutinesOf(*b);
        }
    });
    destroyQueue.emplace_back(Ref<SceneObject>(&o));
}

void Engine::Impl::RequestDestroy(Component& c) {
    if (c.destroyRequested_) return;
    c.destroyRequested_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) StopRoutinesOf(*b);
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
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.emplace_back(b);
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
        for (auto& c : x.components_) c->MarkDead();
        x.MarkDead();
    });
    std::unique_ptr<SceneObject> owned = Detach(o);
    if (owned) graveyard.push_back(std::move(owned));
    listsDirty = true;
}

void Engine::Impl::FinishDestroy(Component& c) {
    if (!c.IsAlive()) return;
    Ref<Component> guard(&c);
    c.destroyRequested_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        if (b->live_) {
            b->live_ = false;
            Guard(*b, "OnDisable", [&] { b->OnDisable(); });
        }
        if (guard && b->created_) Guard(*b, "OnDestroy", [&] { b->OnDestroy(); });
        if (guard) StopRoutinesOf(*b);
    }
    if (!guard) return;
    c.MarkDead();
    auto& list = c.owner_->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &c) {
            graveyard.push_back(std::move(*it));
            list.erase(it);
            break;
        }
    }
    listsDirty = true;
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
    if (listsDirty) {
        tick.Compact();
        late.Compact();
        physics.Compact();
        listsDirty = false;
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
