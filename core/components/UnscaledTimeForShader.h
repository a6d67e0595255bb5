#pragma once
// Feeds the real clock to a sprite's shader, so its effect keeps moving while the game is paused.
#include <optional>

#include "engine/Behaviour.h"
#include "engine/fx/ShaderParams.h"

namespace dusk {

class UnscaledTimeForShader : public engine::Behaviour {
  public:
    std::optional<engine::MaterialPropertyBlock> propertyBlock;

    void OnTick() override;
    void OnDisable() override;

  private:
    void Set(float seconds);
};

}  // namespace dusk
