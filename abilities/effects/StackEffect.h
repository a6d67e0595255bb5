#pragma once
// A status effect that stacks up to a limit.
#include <cstdint>
#include <utility>

#include "abilities/effects/EffectOrigin.h"
#include "abilities/effects/StatusEffect.h"
#include "core/types/StatusEffectType.h"

namespace dusk::battle {

class StackEffect : public StatusEffect {
  public:
    int32_t stacks = 1;
    int32_t maxStacks = 1;
    StackEffect(EffectOrigin from, int32_t max, StatusEffectType type, float seconds)
        : StatusEffect(std::move(from), type, seconds), maxStacks(max) {}
    // One more stack up to the limit; the duration starts over in every case.
    void Stack();
};

}  // namespace dusk::battle
