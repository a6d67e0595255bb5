// Scenes and their loading, kept objects, and prefabs.
#include <algorithm>

#include "engine/Log.h"
#include "engine/PrefabNames.h"
#include "engine/detail/EngineImpl.h"

namespace dusk::engine {

// --- Scene --------------------------------------------------------------------------------

Scene::Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
Scene::~Scene() = default;

// Leaves out roots already asked to be destroyed, unlike SceneObject::children(), which still
// lists them.
std::vector<SceneObject*> Scene::roots() const {
    std::vector<SceneObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_)
        if (!r->destroyRequested()) out.push_back(r.get());
    return out;
}

// In a scene that is not activated yet, as while its builder runs, the new root stays inactive in
// the tree, and ActivateScene later wakes its behaviours in one batch.
SceneObject& Scene::CreateObject(std::string objectName) {
    auto o = std::make_unique<SceneObject>(std::move(objectName));
    SceneObject& ref = *o;
    o->scene_ = this;
    roots_.push_back(std::move(o));
    ref.activeInTree_ = ref.ComputeActiveInTree();
    return ref;
}

SceneObject* Scene::FindRoot(std::string_view n) const {
    for (auto& r : roots_)
        if (!r->destroyRequested() && r->name == n) return r.get();
    return nullptr;
}

// --- Impl: scenes ------------------------------------------------------------------------

Scene& Engine::Impl::Kept() {
    // Made on first use, and marked activated directly because it has no objects to wake. It never
    // joins the scenes list, so the loops that empty that list for a Single load leave it alone.
    if (!kept) {
        kept = std::make_unique<Scene>(-1, "Kept");
        kept->activated_ = true;
    }
    return *kept;
}

// Null means only that the index is not registered. When a builder throws a std::exception, the
// error is logged and the scene is returned with whatever was built up to then, so callers go on
// to activate it.
std::unique_ptr<Scene> Engine::Impl::Build(int buildIndex) {
    auto it = sceneRegistry.find(buildIndex);
    if (it == sceneRegistry.end()) {
        Log::Error("engine: no scene registered at build index {}", buildIndex);
        return nullptr;
    }
    auto scene = std::make_unique<Scene>(buildIndex, it->second.name);
    scene->loaded_ = false;
    try {
        auto builder = it->second.builder;  // a builder may register scenes
        builder(*scene);
    } catch (const std::exception& e) {
        Log::Error("engine: building scene {} failed: {}", it->second.name, e.what());
    }
    return scene;
}

void Engine::Impl::ActivateScene(Scene& s) {
    s.loaded_ = true;
    // Must be set before the roots are activated, because a root's ComputeActiveInTree reads it.
    s.activated_ = true;
    // One batch for the whole scene: every creation and enable hook runs before any start,
    // ordered by execution order across the scene.
    std::vector<Behaviour*> batch;
    for (auto& r : s.roots_) Activate(*r, &batch);
    RunAwake(batch);
}

void Engine::Impl::UnloadNow(Scene& s) {
    ++tearingDown;
    s.loaded_ = false;
    // Works on a copy of the pointers, since roots_ changes while objects are destroyed and hooks
    // run.
    auto roots = s.roots();
    for (SceneObject* r : roots) RequestDestroy(*r);
    for (SceneObject* r : roots) FinishDestroy(*r);
    // Objects a hook created meanwhile go too.
    while (!s.roots_.empty()) {
        // Also reaches roots that were already asked to be destroyed, which roots() left out
        // above. The loop ends only because FinishDestroy takes the root out of roots_.
        SceneObject& r = *s.roots_.back();
        RequestDestroy(r);
        FinishDestroy(r);
    }
    --tearingDown;
    if (&s == kept.get()) {
        // Moving kept out leaves it null, so the next call to Kept() makes a fresh scene. The
        // unloaded Scene itself lives on in the graveyard instead of being deleted in the middle
        // of the unload.
        sceneGraveyard.push_back(std::move(kept));
    } else {
        for (auto it = scenes.begin(); it != scenes.end(); ++it)
            if (it->get() == &s) {
                sceneGraveyard.push_back(std::move(*it));
                scenes.erase(it);
                break;
            }
    }
    if (active == &s) active = scenes.empty() ? nullptr : scenes.front().get();
}

void Engine::Impl::LoadNow(int buildIndex, LoadMode mode) {
    // Checked before anything is unloaded, so an unknown index leaves the current scenes in place.
    if (!sceneRegistry.count(buildIndex)) {
        Log::Error("engine: no scene registered at build index {}", buildIndex);
        return;
    }
    if (mode == LoadMode::Single)
        while (!scenes.empty()) UnloadNow(*scenes.back());
    auto scene = Build(buildIndex);
    if (!scene) return;
    Scene* s = scene.get();
    // The scene is listed, and made active where due, before its hooks run, so a hook that asks
    // for Scenes::Active() or ByBuildIndex() can find it.
    scenes.push_back(std::move(scene));
    if (mode == LoadMode::Single || !active) active = s;
    ActivateScene(*s);
}

void Engine::Impl::ProcessSceneOps() {
    // The list is taken over whole, so a load deferred by a hook during this loop waits for the
    // next call instead of changing the list being walked.
    auto loads = std::move(deferredLoads);
    deferredLoads.clear();
    for (auto& [index, mode] : loads) LoadNow(index, mode);

    // First in, first out: an operation holding its activation back blocks later ones.
    while (!sceneOps.empty()) {
        PendingOp& op = sceneOps.front();
        if (op.kind == PendingOp::Unload) {
            if (op.unloadTarget) UnloadNow(*op.unloadTarget);
            op.op->progress = 1;
            op.op->isDone = true;
            sceneOps.erase(sceneOps.begin());
            continue;
        }
        if (!op.built) {
            op.built = Build(op.buildIndex);
            // A failed load ends with isDone true while scene stays null and progress stays 0;
            // that is how a caller can tell it from a finished one.
            if (!op.built) {
                op.op->isDone = true;
                sceneOps.erase(sceneOps.begin());
                continue;
            }
            // The caller can reach the scene from here on, but it is not in the scenes list yet,
            // so Loaded() and ByBuildIndex() do not report it.
            op.op->scene = op.built.get();
            op.op->progress = 0.9f;
            break;  // activation comes on a later frame at the earliest
        }
        if (!op.op->allowActivation) break;
        // The old scenes stay until the new one is built and released, whereas LoadNow unloads
        // them before building.
        if (op.mode == LoadMode::Single)
            while (!scenes.empty()) UnloadNow(*scenes.back());
        Scene* s = op.built.get();
        scenes.push_back(std::move(op.built));
        if (op.mode == LoadMode::Single || !active) active = s;
        // The handle is copied because erasing the entry ends op. The entry leaves the queue
        // before activation, so operations queued by hooks find it already gone.
        auto handle = op.op;
        sceneOps.erase(sceneOps.begin());
        ActivateScene(*s);
        handle->progress = 1;
        handle->isDone = true;
    }
}

// --- Scenes -------------------------------------------------------------------------------

void Scenes::Register(int buildIndex, std::string name, Builder builder) {
    EngineImpl().sceneRegistry[buildIndex] = {std::move(name), std::move(builder)};
}

bool Scenes::IsRegistered(int buildIndex) {
    return EngineImpl().sceneRegistry.count(buildIndex) > 0;
}

void Scenes::Load(int buildIndex, LoadMode mode) {
    auto& im = EngineImpl();
    // A deferred index is looked up only when the load runs, so an unknown one is logged then and
    // not here.
    if (Engine::Get().inFrame())
        im.deferredLoads.emplace_back(buildIndex, mode);
    else
        im.LoadNow(buildIndex, mode);
}

// Only queues the request. The caller and the queue share the handle, so the caller may drop it,
// or clear allowActivation before the scene is built to hold the activation back.
std::shared_ptr<SceneOperation> Scenes::LoadAsync(int buildIndex, LoadMode mode) {
    auto op = std::make_shared<SceneOperation>();
    Engine::Impl::PendingOp p;
    p.kind = Engine::Impl::PendingOp::Load;
    p.buildIndex = buildIndex;
    p.mode = mode;
    p.op = op;
    EngineImpl().sceneOps.push_back(std::move(p));
    return op;
}

std::shared_ptr<SceneOperation> Scenes::UnloadAsync(Scene& scene) {
    auto& im = EngineImpl();
    auto op = std::make_shared<SceneOperation>();
    op->scene = &scene;
    scene.loaded_ = false;
    // The active scene moves on at once, to the first other scene not itself being unloaded. With
    // A, B, C listed, A active and B already unloading, C becomes active; if none is left, it is
    // null.
    if (im.active == &scene) {
        im.active = nullptr;
        for (auto& s : im.scenes)
            if (s.get() != &scene && s->loaded_) {
                im.active = s.get();
                break;
            }
    }
    Engine::Impl::PendingOp p;
    p.kind = Engine::Impl::PendingOp::Unload;
    p.unloadTarget = &scene;
    p.op = op;
    // Unloads do not wait behind a held load.
    auto& ops = im.sceneOps;
    // Goes in before the first load but after earlier unloads: with U1, L1, L2 queued, U2 gives
    // U1, U2, L1, L2.
    auto pos = std::find_if(ops.begin(), ops.end(),
                            [](const auto& o) { return o.kind == Engine::Impl::PendingOp::Load; });
    ops.insert(pos, std::move(p));
    return op;
}

Scene* Scenes::Active() { return EngineImpl().active; }

void Scenes::SetActive(Scene& scene) { EngineImpl().active = &scene; }

std::vector<Scene*> Scenes::Loaded() {
    std::vector<Scene*> out;
    for (auto& s : EngineImpl().scenes)
        if (s->isLoaded()) out.push_back(s.get());
    return out;
}

// When one index was loaded additively more than once, the earliest still loaded is returned.
Scene* Scenes::ByBuildIndex(int buildIndex) {
    for (auto& s : EngineImpl().scenes)
        if (s->buildIndex() == buildIndex && s->isLoaded()) return s.get();
    return nullptr;
}

void Scenes::KeepAcrossLoads(SceneObject& object) {
    SceneObject* root = &object;
    while (root->parent()) root = root->parent();
    auto& im = EngineImpl();
    Scene& kept = im.Kept();
    if (root->scene() == &kept) return;
    // Null when the root is in no scene's list; the object is then left as it was.
    auto owned = im.Detach(*root);
    if (!owned) return;
    // The scene must be set before the refresh, which depends on it: the kept scene is always
    // activated, so a root taken from a scene still being built can become active here.
    owned->SetSceneRecursive(&kept);
    kept.roots_.push_back(std::move(owned));
    im.RefreshActive(*root);
}

Scene& Scenes::KeptScene() { return EngineImpl().Kept(); }

// --- Prefabs ------------------------------------------------------------------------------

void Prefabs::Register(std::string name, Builder builder) {
    // Held by shared pointer so that InstantiatePrefab can keep the builder it is running alive
    // even if that builder registers the same name again.
    EngineImpl().prefabs[std::move(name)] = std::make_shared<const Builder>(std::move(builder));
}

bool Prefabs::Exists(std::string_view name) {
    auto& p = EngineImpl().prefabs;
    return p.find(name) != p.end();
}

std::vector<std::string> PrefabNames() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : EngineImpl().prefabs) names.push_back(name);
    // Sorted so the result does not depend on the order the map keeps.
    std::sort(names.begin(), names.end());
    return names;
}

// Throws std::out_of_range for an unknown name. An exception from the builder passes through too,
// and the half-built tree is freed with root, having joined no scene.
SceneObject& Engine::Impl::InstantiatePrefab(std::string_view name, SceneObject* parent,
                                             Scene* scene, const Vec3* position, float rotation) {
    auto it = prefabs.find(name);
    if (it == prefabs.end()) throw std::out_of_range("no prefab named " + std::string(name));
    // Built detached, so no hook runs until the finished tree is placed.
    auto root = std::make_unique<SceneObject>(std::string(name));
    const std::shared_ptr<const Prefabs::Builder> builder = it->second;
    (*builder)(*root);
    SceneObject& ref = *root;
    // A parent's scene wins over the one passed in; without either, the active scene is used, and
    // the kept scene as a last resort.
    if (parent) scene = parent->scene();
    if (!scene) scene = Scenes::Active();
    if (!scene) scene = &Kept();
    ref.LinkParent(parent);
    ref.SetSceneRecursive(scene);
    (parent ? parent->children_ : scene->roots_).push_back(std::move(root));
    // Set after linking, so position and rotation are world values under the new parent, and
    // before RefreshActive, so the first hooks see the object in place.
    if (position) {
        ref.transform().SetPosition(*position);
        ref.transform().SetRotation(rotation);
    }
    RefreshActive(ref);
    return ref;
}

SceneObject& Prefabs::Instantiate(std::string_view name, SceneObject* parent) {
    // With no position given, the transform the builder set stays, now relative to the parent, and
    // the 0 rotation is ignored.
    return EngineImpl().InstantiatePrefab(name, parent, nullptr, nullptr, 0);
}

SceneObject& Prefabs::Instantiate(std::string_view name, Vec3 position, float rotation,
                                  SceneObject* parent) {
    return EngineImpl().InstantiatePrefab(name, parent, nullptr, &position, rotation);
}

SceneObject& Prefabs::Instantiate(std::string_view name, Scene& scene) {
    return EngineImpl().InstantiatePrefab(name, nullptr, &scene, nullptr, 0);
}

}  // namespace dusk::engine
