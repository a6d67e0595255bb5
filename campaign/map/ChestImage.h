#pragma once
// Marks the picture of a chest on the map; the chest item scales and hides it.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Image;
}

namespace dusk {

class ChestImage : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Image> chestImage;
};

}  // namespace dusk
