#pragma once
// A sprite that faces where its parent moves and tilts with the climb: 60 degrees going straight
// up, level sideways, -60 straight down.
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace dusk {

class SpriteLookScript : public engine::Behaviour {
  public:
    engine::Vec2 currentPos;
    engine::Vec2 previousPos;
    engine::Vec2 velocity;

    // The tilt for a move of `v`; `flipped` faces right.
    static float Angle(engine::Vec2 v, bool flipped);

    void OnTick() override;
};

}  // namespace dusk
