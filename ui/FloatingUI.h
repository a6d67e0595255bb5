#pragma once
// A bob up and down by `height` at `speed`, pausing `delay` seconds at each end.
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace dusk {

class FloatingUI : public engine::Behaviour {
  public:
    float height = 25;
    float speed = 50;  // units per second
    float delay = 0;
    engine::Vec3 initPos;
    float direction = 1;
    float currentHeight = 0;
    float currentDelay = 0;

    void OnCreate() override;
    void OnTick() override;
};

}  // namespace dusk
