/*
 * Checks respawn numbers for values below zero.
 */
#include "battle/second_generation/RespawnConfig.h"

namespace dusk::combat_v2 {

// Returns the first problem found, or an empty string when there is none. Zero passes everywhere,
// and pushbackForce is accepted with either sign.
std::string ValidationError(const RespawnConfig& c) {
    if (c.bloodCost < 0) return "a negative blood cost";
    if (c.healthReplenishPercentage < 0 || c.capacityReplenishPercentage < 0)
        return "a negative percentage";
    if (c.pushbackRange < 0) return "a negative push range";
    if (c.invulnerableDuration < 0) return "a negative invulnerable duration";
    if (c.respawns < 0) return "a negative respawn count";
    return {};
}

}  // namespace dusk::combat_v2
