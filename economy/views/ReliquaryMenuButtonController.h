#pragma once
// Hides the reliquary entry from a player the tutorial has not shown it to yet.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk {

class ReliquaryMenuButtonController : public engine::Behaviour {
  public:
    int32_t minimumTutorialVersion = 0;
    engine::Ref<engine::SceneObject> Button;  // the entry to show or hide

    // Older players and players with reliquary progress always see the entry.
    static bool Shown(int32_t minimumTutorialVersion);
    void OnTick() override;
};

}  // namespace dusk
