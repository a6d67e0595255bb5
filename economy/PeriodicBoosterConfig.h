#pragma once
// PeriodicBoosterConfig, PeriodicBoostWithDurationConfig, MinionSpeedConfig, ManaRegenConfig,
// DropRateConfig, AutoCollectConfig, DidozoAidConfig, FreshRecruitsConfig: the tunings of the
// battle boosts, each the member of "Booster Values" named by its booster; every value is 0
// when the member is missing.
#include <cstdint>

#include "platform/Record.h"

namespace dusk {

struct PeriodicBoosterConfig {
    double Cooldown_Start = 0;  // seconds before the first offer
    double Cooldown = 0;        // seconds between offers
    double LifeTime = 0;        // seconds an offer stays on screen
};
DUSK_RECORD(PeriodicBoosterConfig, "PeriodicBoosterConfig", (),
            (Cooldown_Start, Cooldown, LifeTime))

struct PeriodicBoostWithDurationConfig : PeriodicBoosterConfig {
    double Duration = 0;  // seconds a boost lasts
};
DUSK_RECORD(PeriodicBoostWithDurationConfig, "PeriodicBoostWithDurationConfig",
            (PeriodicBoosterConfig), (Duration))

struct MinionSpeedConfig : PeriodicBoostWithDurationConfig {
    double Amount = 0;  // 0.5 is +50 %
};
DUSK_RECORD(MinionSpeedConfig, "MinionSpeedConfig", (PeriodicBoostWithDurationConfig), (Amount))

struct ManaRegenConfig : PeriodicBoostWithDurationConfig {
    double Amount = 0;
};
DUSK_RECORD(ManaRegenConfig, "ManaRegenConfig", (PeriodicBoostWithDurationConfig), (Amount))

struct DropRateConfig : PeriodicBoostWithDurationConfig {
    double Amount = 0;
};
DUSK_RECORD(DropRateConfig, "DropRateConfig", (PeriodicBoostWithDurationConfig), (Amount))

struct AutoCollectConfig : PeriodicBoostWithDurationConfig {
    double Delay = 0;
};
DUSK_RECORD(AutoCollectConfig, "AutoCollectConfig", (PeriodicBoostWithDurationConfig), (Delay))

struct DidozoAidConfig : PeriodicBoosterConfig {
    int32_t Amount = 0;  // Didozo minions spawned at once
};
DUSK_RECORD(DidozoAidConfig, "DidozoAidConfig", (PeriodicBoosterConfig), (Amount))

struct FreshRecruitsConfig : PeriodicBoosterConfig {
    float Percentage = 0;  // of a minion type's spawn capacity
};
DUSK_RECORD(FreshRecruitsConfig, "FreshRecruitsConfig", (PeriodicBoosterConfig), (Percentage))

}  // namespace dusk
