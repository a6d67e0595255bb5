/*
 * Turns changes of status effects into changed stats and flags. While the component is enabled,
 * the effect list's added, updated and removed events all reach one handler, which asks the list
 * for its present state instead of working out what the event changed. The list must therefore be
 * up to date before it raises an event.
 */
#include "battle/second_generation/units/StatusEffectsComponentV2.h"

#include "abilities/effects/StatEffect.h"
#include "battle/second_generation/units/Stats.h"

namespace dusk::combat_v2::units {

using battle::StatusEffectType;

void StatusEffectsComponentV2::SetStats(const IStats& unitConfiguration) {
    stats = ModifiedStats(Stats(unitConfiguration));
}

void StatusEffectsComponentV2::OnEnable() {
    statusEffects.StatusEffectAdded.Add(this, &StatusEffectsComponentV2::StatusEffectChanged);
    statusEffects.StatusEffectsUpdated.Add(this, &StatusEffectsComponentV2::StatusEffectChanged);
    statusEffects.StatusEffectRemoved.Add(this, &StatusEffectsComponentV2::StatusEffectChanged);
}

void StatusEffectsComponentV2::OnDisable() {
    statusEffects.StatusEffectAdded.Remove(this, &StatusEffectsComponentV2::StatusEffectChanged);
    statusEffects.StatusEffectsUpdated.Remove(this, &StatusEffectsComponentV2::StatusEffectChanged);
    statusEffects.StatusEffectRemoved.Remove(this, &StatusEffectsComponentV2::StatusEffectChanged);
}

void StatusEffectsComponentV2::StatusEffectChanged(battle::StatusEffect* effect) {
    if (!effect) return;
    if (effect->statusEffectType == StatusEffectType::Stat) {
        if (const auto* s = dynamic_cast<const battle::StatEffect*>(effect)) {
            // A running total of 0.5 gives a factor of 1.5, and -0.3 gives 0.7.
            stats.UpdateStat(s->Stat, 0, Percentage(statusEffects.StatModifier(s->Stat)));
            return;
        }
    }
    // The flag stays on while another effect of the same type is left, so the end of one of two
    // stuns does not free the unit.
    status.UpdateStatus(effect->statusEffectType,
                        statusEffects.HasStatus(effect->statusEffectType));
}

}  // namespace dusk::combat_v2::units
