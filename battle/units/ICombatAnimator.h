#pragma once
// What an attack asks of the unit's animation: its state, the attack's hit moment, and the
// attack and move animations.
#include <cstdint>

#include "engine/Event.h"

namespace dusk::battle {

enum class CombatAnimatorState : int32_t { Viri = 0, Move = 1, Attack = 2, Die = 3 };

class ICombatAnimator {
  public:
    virtual ~ICombatAnimator() = default;
    virtual CombatAnimatorState State() const = 0;
    virtual engine::Event<>& OnAttackAnimation() = 0;
    virtual void Attack() = 0;
    virtual void Move() = 0;
};

}  // namespace dusk::battle
