#pragma once
// The pieces a map controller lays: the pool it draws from, the highest piece, and the step both
// battle generations share. Pieces are drawn from a generator of their own, so the scenery never
// takes numbers from the one the fight draws from (a seeded battle plays the same with or
// without its maps).
#include <vector>

#include "battle/misc/SceneryRandom.h"
#include "engine/Ref.h"
#include "platform/prefabs/PrefabRef.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk::battle {

class MapView;

class MapStack {
  public:
    std::vector<platform::PrefabRef> pool;
    engine::Ref<MapView> last;

    // Lays `start` at the bottom of the camera's view under `container`; false (and nothing
    // laid) when the pool is empty.
    bool Start(const platform::PrefabRef& start, engine::SceneObject* container);
    // One piece more on top when the camera has climbed above the highest piece's position; at
    // most one a frame. Returns the piece laid, or null.
    MapView* Step(float cameraY, engine::SceneObject* container);

  private:
    MapView* Lay(const platform::PrefabRef& piece, engine::SceneObject* container);
    battle::misc::SceneryRandom random_;
};

}  // namespace dusk::battle
