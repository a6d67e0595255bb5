#pragma once
// A layer that follows its parent's horizontal scroll at its own speed, within limits.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class RectTransform;
}

namespace dusk {

class ParallaxScrollingUIElement : public engine::Behaviour {
  public:
    engine::Vec3 initialParentPosition;
    engine::Ref<engine::ui::RectTransform> parentRect;
    engine::Ref<engine::ui::RectTransform> childRect;
    float parallaxSpeed = 1;
    engine::Vec2 minParallaxOffset{-10, -10};
    engine::Vec2 maxParallaxOffset{10, 10};

    void OnTick() override;
};

}  // namespace dusk
