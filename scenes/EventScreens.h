#pragma once
// The seasonal events on the home screen: their controllers, a toggle for each on the campaign
// page beside the other event entries, and each event's popup with its countdown, total,
// milestone tiles, capped bundles and information button.
namespace dusk::engine {
class Scene;
class SceneObject;
}  // namespace dusk::engine

namespace dusk {

class EventScreens {
  public:
    // `canvas` is the home canvas (its HomePopups layer and campaign page are used).
    static void Build(engine::Scene& scene, engine::SceneObject& canvas);
};

}  // namespace dusk
