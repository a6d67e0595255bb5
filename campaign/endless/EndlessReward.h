#pragma once
// One chest won at the end of an endless run, as the save keeps it: what it pays, how long it
// takes to unlock, when the unlock started and when an ad last shortened it, the weight it was
// drawn with and its unlock-now price in blood.
#include <chrono>

#include "core/rewards/RewardConfig.h"
#include "core/time/DateTimeManager.h"
#include "platform/Record.h"
#include "platform/Values.h"

namespace dusk {

struct EndlessReward {
    RewardConfig Reward;
    double UnlockDuration = 0;  // minutes
    platform::DateTime UnlockStartTime;
    platform::DateTime BoostTime;
    double DropChance = 0;
    double CostBase = 0;

    bool Started() const { return UnlockStartTime > platform::DateTime::Min(); }
    DateTime UnlockTime() const;
    bool Unlocked(DateTime now) const { return Started() && UnlockTime() <= now; }
    Ticks UnlockTimeLeft(DateTime now) const { return UnlockTime() - now; }
    Ticks BoostTimeLeft(DateTime now, double adCooldownMinutes) const;
    // CostBase before the start, then falling with each whole minute of the unlock.
    double Cost(DateTime now) const;
    // The unlock ends `minutes` sooner; the ad cooldown starts now.
    void RemoveTime(double minutes, DateTime now);

    bool operator==(const EndlessReward&) const = default;
};
DUSK_RECORD(EndlessReward, "Quillmoss.Campaign.EndlessReward", (),
            (Reward, UnlockDuration, UnlockStartTime, BoostTime, DropChance, CostBase))

}  // namespace dusk
