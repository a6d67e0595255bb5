#pragma once
// The scenes of the start-up chain as builders: the boot scene (0) with the objects that live
// for the whole run, the main scene (1), the loading scene (3) that every change of scene
// passes through. Also the prefabs they place.
namespace dusk::engine {
class Scene;
}

namespace dusk {

class StartupScenes {
  public:
    // Registers the three scenes and the "AudioManager" prefab.
    static void Register();

    static void BuildBoot(engine::Scene& scene);
    static void BuildMain(engine::Scene& scene);
    static void BuildLoading(engine::Scene& scene);
};

}  // namespace dusk
