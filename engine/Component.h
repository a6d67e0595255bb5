#pragma once
// A component lives on one scene object and dies with it. Plain components hold data; the ones
// with lifecycle hooks derive from Behaviour.
#include "engine/Object.h"

namespace dusk::engine {

class SceneObject;
class Transform;

class Component : public Object {
  public:
    ~Component() override;

    SceneObject& object() const { return *owner_; }
    Transform& transform() const;

    // Set from the destroy request on: no more hooks, contacts or routines reach it.
    bool destroyRequested() const { return destroyRequested_; }

    template <class T>
    T* GetComponent() const;

  protected:
    Component() = default;

  private:
    friend class SceneObject;
    friend class Engine;
    SceneObject* owner_ = nullptr;
    bool destroyRequested_ = false;
};

}  // namespace dusk::engine
