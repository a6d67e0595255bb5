#pragma once
// The scenes of the start-up chain as builders: the boot scene (0) with the objects that live
// for the whole run, the main scene (1), the loading scene (3) that every change of scene
// passes through, and the tutorial battle's stand-in (5). Also the prefabs they place.
namespace dusk::engine {
class Scene;
}

namespace dusk {

class StartupScenes {
  public:
    // Registers the four scenes and the "AudioManager" prefab.
    static void Register();

    static void BuildBoot(engine::Scene& scene);
    static void BuildMain(engine::Scene& scene);
    static void BuildLoading(engine::Scene& scene);
    static void BuildTutorial(engine::Scene& scene);
};

}  // namespace dusk
