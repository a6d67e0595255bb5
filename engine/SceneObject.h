#pragma once
// A scene object: name, tag, layer, its own active flag and the active-in-tree state, a parent
// and ordered children, a transform and components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace dusk::engine {

class Scene;
class Behaviour;

class SceneObject : public Object {
  public:
    explicit SceneObject(std::string name = "Object");
    ~SceneObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInTree() const { return activeInTree_; }
    // Sets the own flag. Every behaviour whose active-in-tree state changes gets its create and
    // enable hooks, or its disable hook and its routines stopped, before this returns; OnStart
    // waits for the frame's next start point.
    void SetActive(bool active);

    SceneObject* parent() const { return parent_; }
    Scene* scene() const { return scene_; }
    // Children asked to be destroyed count until they are gone (at the frame's destroy flush).
    size_t childCount() const { return children_.size(); }
    // The i-th child in sibling order; throws std::out_of_range when i >= childCount().
    SceneObject& child(size_t i) const { return *children_.at(i); }
    std::vector<SceneObject*> children() const;
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Moves under `parent` (null: a root of the parent's scene, or of this object's scene).
    // With keepWorld the world position, rotation and scale stay as they were.
    void SetParent(SceneObject* parent, bool keepWorld = true);
    bool IsChildOf(const SceneObject& ancestor) const;

    // A new child object (active), appended as last sibling.
    SceneObject& CreateChild(std::string childName);
    // A descendant by a "/"-separated path of child names, or null.
    SceneObject* Find(std::string_view path) const;
    // "Root/Child/This" within its scene.
    std::string Path() const;

    bool destroyRequested() const { return destroyRequested_; }

    // A new T made from `args`, owned by this object: it dies with it or by Engine::Destroy. A
    // behaviour added while the object is active in the tree gets OnCreate and (when enabled)
    // OnEnable before this returns; otherwise they wait for the object's activation.
    template <class T, class... A>
    T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Grows whenever a component joins or leaves any object, so a cache of a component list
    // can tell with one look that no list changed.
    static uint64_t componentListsVersion() { return componentListsVersion_; }
    // Grows whenever a component joins or leaves this object: a cache of this object's list
    // looks only here.
    uint32_t componentsVersion() const { return componentsVersion_; }
    // Room for `count` components and `children` children in all, for a builder that knows
    // how many it adds.
    void Reserve(size_t count, size_t children) {
        components_.reserve(count);
        children_.reserve(children);
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_) {
            if (c->destroyRequested()) continue;
            if (auto* t = ComponentAs<T>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (auto& c : components_) {
            if (c->destroyRequested()) continue;
            if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
        }
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // This object first, then descendants depth-first in sibling order. Inactive objects are
    // skipped unless includeInactive; this object is searched even when inactive, as callers
    // on an object expect.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const SceneObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitTree(includeInactive, [&](const SceneObject& o) {
            o.GetComponents(out);
            return true;
        });
        return out;
    }
    // This object, then its parents up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* o = this; o; o = o->parent_) {
            if (!includeInactive && !o->activeInTree_ && o != this) continue;
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }

    // Visits this object and its descendants (pre-order) while `fn` returns true.
    template <class F>
    bool VisitTree(bool includeInactive, F&& fn) const {
        if (!fn(*this)) return false;
        for (auto& c : children_) {
            if (c->destroyRequested_) continue;
            if (!includeInactive && !c->activeSelf_) continue;
            if (!c->VisitTree(includeInactive, fn)) return false;
        }
        return true;
    }

  private:
    friend class Engine;
    // Every descendant, those being destroyed included (the engine's own walks).
    template <class F>
    void VisitAll(F&& fn) {
        fn(*this);
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->VisitAll(fn);
    }
    friend class Scene;
    friend class Scenes;
    friend class Transform;  // marks the subtree below a change stale
    // A new parent link; the subtree's world values compose again from it.
    void LinkParent(SceneObject* parent) {
        parent_ = parent;
        transform_.MarkStale();
    }
    void Attach(std::unique_ptr<Component> c);
    bool ComputeActiveInTree() const;
    void SetSceneRecursive(Scene* scene);

    Transform transform_{*this};
    bool activeSelf_ = true;
    bool activeInTree_ = false;
    bool destroyRequested_ = false;
    uint32_t componentsVersion_ = 0;  // in the room the flags leave: the object's size stays
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    void ComponentsChanged() {
        ++componentsVersion_;
        ++componentListsVersion_;
    }
    static inline uint64_t componentListsVersion_ = 0;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace dusk::engine
