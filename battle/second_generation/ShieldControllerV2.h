#pragma once
// A unit's shield: fades in while the unit is invulnerable and out when it stops being so, and
// glows briefly on every hit while shown, through the shield sprite's "_Transparency" and
// "_MoreGlow" values.
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/fx/ShaderParams.h"

namespace dusk::engine {
class SpriteRenderer;
}

namespace dusk::battle {
class ITargetable;
class StatusEffectsComponent;
class TakeDamageInfo;
class TargetableComponent;
}  // namespace dusk::battle

namespace dusk::combat_v2 {

class ShieldControllerV2 : public engine::Behaviour {
  public:
    static constexpr std::string_view kTransparency = "_Transparency";
    static constexpr std::string_view kMoreGlow = "_MoreGlow";

    float FadeTime = 0.5f;
    float GlowTime = 0.25f;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<battle::StatusEffectsComponent> statusEffectsComponent;
    engine::Ref<battle::TargetableComponent> health;
    bool active = false;
    engine::MaterialPropertyBlock propertyBlock;

    void OnCreate() override;
    void OnDestroy() override;

  private:
    void StatusEffectsChanged();
    void TookDamage(battle::ITargetable* sender, const battle::TakeDamageInfo& info);
    engine::Routine<> Run(std::string_view property, float from, float to, float seconds);
    engine::Routine<> Glow();
    void Write(std::string_view property, float value);
    engine::RoutineHandle fade_;
    engine::RoutineHandle glow_;
};

}  // namespace dusk::combat_v2
