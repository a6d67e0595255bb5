#pragma once
// One hit or heal on its way to a unit. After intake `damage` holds the health actually lost
// (negative for health gained) and `damageRaw` the amount before clamping.
#include <cstdint>

#include "core/types/StatusEffectType.h"
#include "core/units/TargetRef.h"

namespace dusk::battle {

class TakeDamageInfo {
  public:
    double damage = 0;
    double damageRaw = 0;
    double lifesteal = 0;  // share of the damage dealt the origin heals back
    int32_t type = 0;      // the attacker's type number
    bool dodgeable = true;
    bool blockable = true;
    bool isHealing = false;
    bool isMelee = false;            // nothing reads it yet
    TargetRef origin;                // who dealt it; a weak handle
    bool parryable = true;           // nothing reads it yet
    bool ignoreNecromancer = false;  // nothing reads it yet
    bool interceptable = true;
    bool isCritical = false;
    bool isStatusEffect = false;
    StatusEffectType statusEffect = StatusEffectType::None;

    TakeDamageInfo() = default;
    // Every argument form keeps the origin it is given (null: nobody to credit or heal back).
    TakeDamageInfo(ITargetable* origin, double amount, int32_t attackerType, bool canDodge,
                   bool canBlock)
        : damage(amount),
          damageRaw(amount),
          type(attackerType),
          dodgeable(canDodge),
          blockable(canBlock),
          origin(origin) {}
    // A status-effect tick: neither dodged nor blocked.
    TakeDamageInfo(ITargetable* origin, double amount, StatusEffectType effect)
        : damage(amount),
          damageRaw(amount),
          dodgeable(false),
          blockable(false),
          origin(origin),
          isStatusEffect(true),
          statusEffect(effect) {}
    TakeDamageInfo(ITargetable* origin, double amount, bool healing)
        : damage(amount),
          damageRaw(amount),
          dodgeable(false),
          blockable(false),
          isHealing(healing),
          origin(origin) {}
};

}  // namespace dusk::battle
