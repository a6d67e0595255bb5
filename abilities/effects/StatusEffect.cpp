#include "abilities/effects/StatusEffect.h"

#include <utility>

#include "engine/Time.h"

namespace dusk::battle {

float StatusEffect::Now() { return static_cast<float>(engine::Time::time()); }

StatusEffect::StatusEffect(EffectOrigin from, StatusEffectType type, float seconds)
    : origin(std::move(from)), statusEffectType(type), duration(seconds), activatedAt(Now()) {}

bool StatusEffect::HasRunOut() const { return duration > 0 && Now() > activatedAt + duration; }

}  // namespace dusk::battle
