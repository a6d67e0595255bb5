#pragma once
// The campaign page's way into the tombs: tinted black while they are locked, it unlocks them
// once the first kingdom's Hell difficulty is open, and explains the lock when pressed early.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Image;
}

namespace dusk {

class TombsController;

class TombsButton : public engine::Behaviour {
  public:
    engine::Ref<TombsController> _tombsController;
    std::vector<engine::Ref<engine::ui::Image>> _images;
    bool _unlocked = false;

    void PressedButton();
    void OnTick() override;
};

}  // namespace dusk
