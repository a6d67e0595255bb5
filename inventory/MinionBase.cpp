/*
 * Copies the config's values unconditionally, zeros and empty spawn caps included; race and mana
 * cost stay.
 */
#include "inventory/MinionBase.h"

namespace dusk {

void MinionBase::FromConfig(const MinionConfig& config) {
    spawnCap = config.SpawnCap;
    baseDamage = config.BaseDamage;
    baseHealth = config.BaseHealth;
    baseMoveSpeed = config.BaseMoveSpeed;
}

}  // namespace dusk
