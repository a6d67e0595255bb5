/*
 * Drives two shader values of the shield sprite from the unit's events. A change of status effects
 * starts a fade of the transparency value and a hit starts a glow; both are routines that step
 * through Run and end in Write. They can overlap, because each has its own handle and property.
 */
#include "battle/second_generation/ShieldControllerV2.h"

#include <algorithm>

#include "abilities/effects/StatusEffectsComponent.h"
#include "battle/components/TargetableComponent.h"
#include "core/types/StatusEffectType.h"
#include "core/units/TakeDamageInfo.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/fx/SpriteRenderer.h"

namespace dusk::combat_v2 {

void ShieldControllerV2::OnCreate() {
    spriteRenderer = object().GetComponent<engine::SpriteRenderer>();
    if (battle::StatusEffectsComponent* s = statusEffectsComponent.get())
        s->StatusEffectsChanged.Add(this, &ShieldControllerV2::StatusEffectsChanged);
    if (battle::TargetableComponent* h = health.get())
        h->OnTakeDamage().Add(this, &ShieldControllerV2::TookDamage);
    Write(kTransparency, 0);  // hidden until the unit is invulnerable
}

void ShieldControllerV2::OnDestroy() {
    if (battle::StatusEffectsComponent* s = statusEffectsComponent.get())
        s->StatusEffectsChanged.Remove(this, &ShieldControllerV2::StatusEffectsChanged);
    if (battle::TargetableComponent* h = health.get())
        h->OnTakeDamage().Remove(this, &ShieldControllerV2::TookDamage);
}

// The event reports any status change, so only a switch of invulnerability gets past the
// comparison with active. A running fade is stopped first, or two routines would write the same
// value.
void ShieldControllerV2::StatusEffectsChanged() {
    const battle::StatusEffectsComponent* s = statusEffectsComponent.get();
    const bool invulnerable = s && s->HasStatus(battle::StatusEffectType::Invulnerable);
    if (invulnerable == active) return;
    active = invulnerable;
    StopRoutine(fade_);
    fade_ = StartRoutine(Run(kTransparency, active ? 0.0f : 1.0f, active ? 1.0f : 0.0f, FadeTime));
}

void ShieldControllerV2::TookDamage(battle::ITargetable*, const battle::TakeDamageInfo&) {
    if (!active) return;
    // A new hit during a glow starts it again from zero.
    StopRoutine(glow_);
    glow_ = StartRoutine(Glow());
}

// Rises and falls in equal halves, 0.125 seconds each with the default GlowTime.
engine::Routine<> ShieldControllerV2::Glow() {
    co_await Run(kMoreGlow, 0, 1, GlowTime * 0.5f);
    co_await Run(kMoreGlow, 1, 0, GlowTime * 0.5f);
}

// Moves a property linearly over time. The routine keeps only a view of the name across frames, so
// the text must outlive it, as the static constants do.
engine::Routine<> ShieldControllerV2::Run(std::string_view property, float from, float to,
                                          float seconds) {
    float elapsed = 0;
    // A duration of zero or less writes the final value at once and skips the loop, and with it
    // the division by seconds.
    Write(property, seconds > 0 ? from : to);
    while (elapsed < seconds) {
        co_await engine::NextFrame();
        elapsed += engine::Time::delta();
        // Capped at 1 so the last step lands on the target: with 0.5 seconds and frames of 0.2, t
        // runs 0.4, 0.8, 1.
        const float t = std::min(elapsed / seconds, 1.0f);
        Write(property, from + (to - from) * t);
    }
}

void ShieldControllerV2::Write(std::string_view property, float value) {
    engine::SpriteRenderer* renderer = spriteRenderer.get();
    if (!renderer) return;
    // Read back first, so the renderer's other values stay as they were.
    renderer->GetPropertyBlock(propertyBlock);
    propertyBlock.SetFloat(property, value);
    renderer->SetPropertyBlock(propertyBlock);
}

}  // namespace dusk::combat_v2
