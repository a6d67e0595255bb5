#pragma once
// The campaign battle's ground: map pieces of the battle's kingdom and environment, stacked one
// on top of the other as the camera climbs.
#include "battle/flow/BehaviourWithBattleContext.h"
#include "battle/maps/MapStack.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk::battle {

class MapsController : public BehaviourWithBattleContext {
  public:
    engine::Ref<engine::SceneObject> cameraTransform;
    engine::Ref<engine::SceneObject> mapContainer;
    bool randomize = false;  // any kingdom's pieces instead of the battle's

    const MapStack& Maps() const { return maps_; }
    int KingdomIndex() const { return _kingdomIndex; }

    void OnStart() override;
    void OnTick() override;

  private:
    MapStack maps_;
    int _kingdomIndex = 0;
};

}  // namespace dusk::battle
