/*
 * Turns ability records into what a battle applies: three builders make a new effect on each call
 * from the record's current fields, and one function turns a stack count into an attack speed
 * modifier.
 */
#include "abilities/records/AbilityRecords.h"

#include <algorithm>
#include <cmath>

#include "abilities/effects/BlockEffect.h"
#include "abilities/effects/EffectOrigin.h"
#include "abilities/effects/StatEffect.h"
#include "abilities/effects/StatusEffect.h"

namespace dusk {

// The record itself is the origin, so effects of one record replace each other on a unit.
std::shared_ptr<battle::StatusEffect> FearAbility::Effect() const {
    return std::make_shared<battle::StatusEffect>(battle::EffectOrigin::Of(this), type, duration);
}

std::shared_ptr<battle::BlockEffect> BlockModifier::Effect() const {
    return std::make_shared<battle::BlockEffect>(battle::EffectOrigin::Of(this), blockChance,
                                                 blockPercentage, duration);
}

std::shared_ptr<battle::StatEffect> SlamJam::Effect(int32_t jump) const {
    // With speedReductionPerJump 0.1, jump 3 gives -0.3 and jump 0 gives no change.
    return std::make_shared<battle::StatEffect>(
        battle::EffectOrigin::Of(this), StatType::AttackSpeed,
        -(speedReductionPerJump * static_cast<float>(jump)), speedReductionDuration);
}

float FrenzyAbility::AttackSpeedModifier(int32_t stacks) const {
    const int32_t n = std::min(stacks, maxStacks);
    // With stackGrowth 0.5, one, two and three stacks give 0.5, 0.75 and 0.875; zero stacks give
    // 0.
    return 1.0f - std::pow(1.0f - stackGrowth, static_cast<float>(n));
}

}  // namespace dusk
