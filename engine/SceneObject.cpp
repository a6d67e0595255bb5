// Scene objects: the tree, activation and components.
#include <algorithm>

#include "engine/Log.h"
#include "engine/detail/EngineImpl.h"
#include "engine/detail/ScratchVector.h"

namespace dusk::engine {

// A new object belongs to no scene and no parent, so activeInTree_ stays false: components can be
// added to it and their hooks wait until it is placed in an activated tree.
SceneObject::SceneObject(std::string n) : name(std::move(n)) {}

SceneObject::~SceneObject() {
    // Children and components go first so none of them outlives its owner.
    children_.clear();
    components_.clear();
    // Only the shared counter needs to grow here: the object's own counter dies with it, while
    // caches elsewhere still compare the shared one.
    ++componentListsVersion_;
}

std::vector<SceneObject*> SceneObject::children() const {
    std::vector<SceneObject*> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

// Reads the parent's stored flag instead of walking up the tree, so a parent's activeInTree_ must
// be up to date before its children are computed. A root depends on its scene having been
// activated.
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
    // The target is the position in the finished list. With A, B, C, D, moving A to 2 gives B, C,
    // A, D. INT32_MAX clamps to the last place, which SetAsLastSibling relies on.
    int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == to) return;
    // Ownership is taken out of the slot first; erasing a slot that still held the pointer would
    // destroy this object.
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
    // With a null parent the object stays in its own scene as a root; one that has no scene yet
    // aims for the active scene.
    Scene* targetScene = newParent ? newParent->scene_ : (scene_ ? scene_ : Scenes::Active());
    // The last condition lets an object with neither parent nor scene through when no scene is
    // active either, so the error below is logged.
    if (newParent == parent_ && targetScene == scene_ && (parent_ || scene_)) return;

    // World values must be read before LinkParent, after which they compose from the new parent.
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
    LinkParent(newParent);
    SetSceneRecursive(targetScene);
    dest->push_back(std::move(self));

    if (keepWorld) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
        // parent_ is the new parent by now. A world scale of 6 under a parent scale of 2 becomes a
        // local 3; on an axis where the parent's scale is 0, the world value is used as it is.
        Vec3 ps = parent_ ? parent_->transform_.lossyScale() : Vec3{1, 1, 1};
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        transform_.SetLocalScale(
            {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    EngineImpl().RefreshActive(*this);
}

SceneObject& SceneObject::CreateChild(std::string childName) {
    auto c = std::make_unique<SceneObject>(std::move(childName));
    SceneObject& ref = *c;
    c->parent_ = this;
    c->scene_ = scene_;
    children_.push_back(std::move(c));
    // The flag is set directly, since a new child has no behaviours whose hooks would need to run.
    ref.activeInTree_ = ref.ComputeActiveInTree();
    return ref;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "/A//B/" finds the same object as "A/B", and an empty path
        // returns this object. A missing name leaves cur null, which ends the loop.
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
    ComponentsChanged();
    if (auto* b = ComponentAs<Behaviour>(&ref)) {
        EngineImpl().Registered(*b);
        // Otherwise the behaviour is only registered, and its hooks wait for the object's
        // activation.
        if (activeInTree_ && !destroyRequested_) {
            detail::ScratchVector<Behaviour*> batch;
            batch->push_back(b);
            EngineImpl().RunAwake(*batch);
        }
    }
}

}  // namespace dusk::engine
