#pragma once
// A loaded scene: its root objects, its build index and whether it is loaded.
#include <memory>
#include <string>
#include <vector>

namespace dusk::engine {

class SceneObject;

class Scene {
  public:
    Scene(int buildIndex, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    // False from the moment an unload is asked for.
    bool isLoaded() const { return loaded_; }
    // True once the scene's objects are switched on (held back by an asynchronous load).
    bool isActivated() const { return activated_; }

    std::vector<SceneObject*> roots() const;
    // A new root object, active.
    SceneObject& CreateObject(std::string name);
    SceneObject* FindRoot(std::string_view name) const;

  private:
    friend class Engine;
    friend class SceneObject;
    friend class Scenes;
    int buildIndex_;
    std::string name_;
    bool loaded_ = true;
    bool activated_ = false;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace dusk::engine
