#pragma once
// Keeps an element at the lower edge of a background whose height changes.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class RectTransform;
}

namespace dusk {

class FollowBackground : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::RectTransform> Target;
    engine::Vec2 initPos;
    float initHeight = 0;

    void OnCreate() override;
    void OnTick() override;
};

}  // namespace dusk
