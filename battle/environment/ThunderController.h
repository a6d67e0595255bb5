#pragma once
// Lightning over the battle: a flash sprite that lights up while a slow noise stays above a
// threshold and fades at a slightly varied speed, after the current difficulty's thunder
// record; a difficulty without thunder switches it off.
#include "battle/EnvironmentSettings.h"
#include "battle/misc/SceneryRandom.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SpriteRenderer;
}

namespace dusk::battle {

class ThunderController : public engine::Behaviour {
  public:
    engine::Ref<engine::SpriteRenderer> renderer;
    float threshold = 0.6f;
    float fallOffSpread = 0.2f;
    float delay = 0.2f;
    static constexpr float kNoiseRow = 0.5f;  // where the lightning samples its noise

    static ThunderSetting CurrentSettings();
    float Alpha() const;
    float FallOffSpeed() const { return _fallOffSpeed; }
    float LastThunder() const { return lastThunder; }

    void OnCreate() override;
    void OnStart() override;
    void OnLateTick() override;

  private:
    void SetAlpha(float alpha);
    float _fallOffSpeed = 0;
    ThunderSetting _settings;
    float lastThunder = 0;
    battle::misc::SceneryRandom random_;
};

}  // namespace dusk::battle
