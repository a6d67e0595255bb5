/*
 * Adds a burn to the base projectile's hit: direct damage lands first, then a newly made effect
 * for each target.
 */
#include "battle/units/FireBallProjectile.h"

#include "abilities/effects/BurnEffect.h"

namespace dusk::battle {

std::shared_ptr<BurnEffect> FireBallProjectile::Effect() const {
    return std::make_shared<BurnEffect>(_info.damage);
}

void FireBallProjectile::Hit(ITargetable& target) {
    ProjectileController::Hit(target);
    target.UpdateEffect(Effect());
}

}  // namespace dusk::battle
