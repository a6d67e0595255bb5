#pragma once
// Forwards a value (a slider's, say) to an image's fill amount.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Image;
}

namespace dusk {

class FillImage : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Image> image;

    void SetFill(float fill);
};

}  // namespace dusk
