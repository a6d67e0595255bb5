#pragma once
// The second generation's ground: map pieces of the scene's kingdom and the battle's
// environment, laid end to end above each other as the camera climbs.
#include <cstdint>

#include "battle/maps/MapStack.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
}
namespace dusk::battle {
class IBattleContext;
}

namespace dusk::combat_v2 {

class MapsControllerV2 : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> cameraTransform;
    engine::Ref<engine::SceneObject> mapContainer;
    int32_t kingdom = 0;  // zero-based, set in the scene

    const battle::MapStack& Maps() const { return maps_; }

    void OnStart() override;
    void OnTick() override;

  private:
    battle::IBattleContext* _context = nullptr;
    battle::MapStack maps_;
};

}  // namespace dusk::combat_v2
