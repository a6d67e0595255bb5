#pragma once
// An enemy's movement: it walks down the field and homes in on the necromancer once close to it.
#include "battle/components/MovementComponent.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class EnemyMovement : public MovementComponent {
  public:
    float distance = 3;

    float Speed() const override { return _movementSpeedStatModifier * static_cast<float>(speed); }
    void Move() override;
    void OnStart() override;
    void OnLateTick() override;
    bool CloseToNecromancer() const { return _closeToNecromancer; }

  private:
    bool _closeToNecromancer = false;
};
DUSK_COMPONENT(EnemyMovement, (MovementComponent), (distance))

}  // namespace dusk::battle
