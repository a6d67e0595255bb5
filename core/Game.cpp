#include "core/Game.h"

#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Time.h"

namespace dusk {

namespace {
// Until the start-up chain exists the boot scene only shows that the loop runs.
class BootPlaceholder : public engine::Behaviour {
  public:
    void OnStart() override { engine::Log::Info("Boot: scene started"); }
    void OnTick() override {
        if (engine::Time::frameCount() % 300 == 0)
            engine::Log::Info("Boot: frame {}", engine::Time::frameCount());
    }
};
}  // namespace

void RegisterGame() {
    engine::Scenes::Register(kBootScene, "Boot", [](engine::Scene& scene) {
        scene.CreateObject("Boot").AddComponent<BootPlaceholder>();
    });
}

}  // namespace dusk
