#pragma once
// The rain overlay of a battle: its strength and speed follow the current difficulty's rain
// record, handed to the overlay's shader; a difficulty without rain switches it off.
#include <string_view>

#include "battle/EnvironmentSettings.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/fx/ShaderParams.h"

namespace dusk::engine {
class SpriteRenderer;
}

namespace dusk::battle {

class RainController : public engine::Behaviour {
  public:
    static constexpr std::string_view RainCutoff = "_RainCutoff";
    static constexpr std::string_view RainSpeed = "_RainSpeed";

    engine::Ref<engine::SpriteRenderer> renderer;

    // The current difficulty's rain; none without a campaign.
    static RainSettings CurrentSettings();
    const RainSettings& Settings() const { return _settings; }

    void OnCreate() override;
    void OnLateTick() override;

  private:
    RainSettings _settings;
    engine::MaterialPropertyBlock block_;
};

}  // namespace dusk::battle
