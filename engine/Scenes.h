#pragma once
// Scene loading by build index. A load replaces the loaded scenes or adds to them; an
// asynchronous load can hold its activation back until released; unloading is asynchronous.
// Objects kept across loads live in a scene of their own that is never unloaded.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dusk::engine {

class Scene;
class SceneObject;

enum class LoadMode { Single, Additive };

// Progress of an asynchronous scene operation.
struct SceneOperation {
    float progress = 0;  // 0.9 while activation is held back, 1 when done
    bool isDone = false;
    bool allowActivation = true;
    Scene* scene = nullptr;  // set once the scene exists
};

class Scenes {
  public:
    using Builder = std::function<void(Scene&)>;

    // Registering an index again replaces its name and builder for every build from then on;
    // scenes already built from it stay as they are.
    static void Register(int buildIndex, std::string name, Builder builder);
    static bool IsRegistered(int buildIndex);

    // Outside a frame the load happens at once; inside a frame, at the end of that frame.
    static void Load(int buildIndex, LoadMode mode = LoadMode::Single);
    // Builds on a later frame; activation waits until allowActivation is true.
    static std::shared_ptr<SceneOperation> LoadAsync(int buildIndex,
                                                     LoadMode mode = LoadMode::Single);
    // isLoaded turns false at once; the objects are destroyed on a later frame.
    static std::shared_ptr<SceneOperation> UnloadAsync(Scene& scene);

    static Scene* Active();
    static void SetActive(Scene& scene);
    static std::vector<Scene*> Loaded();  // in load order, without the kept-objects scene
    static Scene* ByBuildIndex(int buildIndex);

    // Moves a root object (or the root of its tree) into the kept-objects scene.
    static void KeepAcrossLoads(SceneObject& object);
    static Scene& KeptScene();
};

}  // namespace dusk::engine
