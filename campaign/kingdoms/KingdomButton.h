#pragma once
// The campaign page's kingdom button: the current kingdom's picture; a kingdom past the
// pictures shows none.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Image;
}

namespace dusk {

class KingdomButton : public engine::Behaviour {
  public:
    std::vector<std::string> Sprites;  // one per kingdom index
    engine::Ref<engine::ui::Image> _image;

    void OnCreate() override;
    void OnTick() override;
};

}  // namespace dusk
