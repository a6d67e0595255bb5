#pragma once
// Scenery that leaves a piece of debris where it stood when it is destroyed in a running game.
// Every template of the list can be drawn.
#include <vector>

#include "battle/misc/SceneryRandom.h"
#include "engine/Behaviour.h"
#include "platform/prefabs/PrefabRef.h"

namespace dusk::battle {

class Debris : public engine::Behaviour {
  public:
    std::vector<platform::PrefabRef> debris;  // piece templates
    bool isQuitting = false;

    void OnEnable() override;
    void OnQuit() override;
    void OnDestroy() override;

  private:
    battle::misc::SceneryRandom random_;
};

}  // namespace dusk::battle
