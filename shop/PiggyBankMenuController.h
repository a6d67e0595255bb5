#pragma once
// Hides the piggy-bank tab from a player the tutorial has not shown it to yet.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk {

class PiggyBankMenuController : public engine::Behaviour {
  public:
    int32_t minimumTutorialVersion = 0;
    engine::Ref<engine::SceneObject> Button;  // the tab to show or hide

    // Older players, a bank without a record and a bank past level 0 always see the tab.
    static bool Shown(int32_t minimumTutorialVersion);
    void OnTick() override;
};

}  // namespace dusk
