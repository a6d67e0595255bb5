#pragma once
// Lets taps on an image's nearly transparent pixels pass through to what lies below.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Image;
}

namespace dusk {

class RaycastThresholdUI : public engine::Behaviour {
  public:
    float threshold = 0.5f;  // 0..1
    engine::Ref<engine::ui::Image> image;

    void OnCreate() override;
    void OnStart() override;
};

}  // namespace dusk
