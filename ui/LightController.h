#pragma once
// The night-light glow: its sprite shows only while the player's night light is on.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/fx/SpriteRenderer.h"

namespace dusk {

class LightController : public engine::Behaviour {
  public:
    void OnCreate() override;
    void OnTick() override;

  private:
    engine::Ref<engine::SpriteRenderer> image;
};

}  // namespace dusk
