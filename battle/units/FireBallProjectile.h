#pragma once
// A projectile that also sets its targets burning with its hit's damage.
#include <memory>

#include "battle/units/ProjectileController.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class BurnEffect;

// A projectile that also sets its targets burning with its hit's damage.
class FireBallProjectile : public ProjectileController {
  public:
    std::shared_ptr<BurnEffect> Effect() const;

  protected:
    void Hit(ITargetable& target) override;
};
DUSK_COMPONENT(FireBallProjectile, (ProjectileController), ())

}  // namespace dusk::battle
