#pragma once
// A rig of preview objects, one per minion kind, of which at most one is shown at a time (the
// armory's minion views, the reward popup and the tutorial's first-minion card use it).
#include <map>
#include <vector>

#include "core/types/GeneratorType.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Reset.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class MinionPreviewController : public engine::Behaviour {
  public:
    struct MinionPreview {
        GeneratorType Type = GeneratorType::Zombie;
        engine::Ref<engine::SceneObject> Reference;
    };

    std::vector<MinionPreview> minionPreviews;  // each kind at most once
    std::map<GeneratorType, engine::Ref<engine::SceneObject>> previewLookup;
    engine::Ref<engine::SceneObject> activePreview;

    // The controller created last, or null.
    static MinionPreviewController* Instance() { return instance->get(); }
    // Hides the shown preview and shows the one of `type` (none when the rig has no such kind).
    static void Enable(GeneratorType type);
    static void Disable();

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

  private:
    static inline engine::ProcessValue<engine::Ref<MinionPreviewController>> instance;
};

}  // namespace dusk
