#pragma once
// RespawnConfig: what bringing the necromancer back costs and gives, and how often it may be.
#include <cstdint>
#include <string>

#include "platform/Record.h"

namespace dusk::combat_v2 {

struct RespawnConfig {
    float healthReplenishPercentage = 0;
    float capacityReplenishPercentage = 0;
    float invulnerableDuration = 0;
    int32_t bloodCost = 0;
    float pushbackForce = 0;
    float pushbackRange = 0;
    int32_t respawns = 2;
};
DUSK_RECORD(RespawnConfig, "_Quillmoss.CombatV2.RespawnConfig", (),
            (healthReplenishPercentage, capacityReplenishPercentage, invulnerableDuration,
             bloodCost, pushbackForce, pushbackRange, respawns))
// A negative cost would grant blood; negative shares, durations, ranges or counts make no sense.
std::string ValidationError(const RespawnConfig& c);

}  // namespace dusk::combat_v2
