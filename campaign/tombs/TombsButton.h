#pragma once
// The campaign page's way into the tombs: tinted black while they are locked, it unlocks them
// once the first kingdom's Hell difficulty is open, and explains the lock when pressed early.
#include <string>
#include <vector>

#include "core/text/TextReplace.h"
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
    // The tombs' notices: one blue Close button, the answer ignored.
    static void ShowNotice(const std::string& title, const std::string& message,
                           const TextReplace::KeyValuePairs& pairs);
    void OnTick() override;
};

}  // namespace dusk
