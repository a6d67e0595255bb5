#pragma once
// Stand-in for the income boost until it is built: the boost's end time and the step of its
// premium-reward track, and what the income system and the reliquary read of it. Nothing here
// charges the boost or saves it; tests and the debug path set the state directly.
#include <cstdint>

#include "core/time/DateTimeManager.h"
#include "economy/ReliquaryBoostConfig.h"

namespace dusk {

class IncomeBoostController {
  public:
    IncomeBoostController() = delete;

    // Brings the stand-in into existence with a boost that runs until `finishedAt`.
    static void Start(DateTime finishedAt, int32_t step = 0);
    static void SetConfig(const ReliquaryBoostConfig& config);
    // Whether the boost exists at all (Start was called).
    static bool Exists();

    static int32_t MaxCharges();
    static int32_t DurationPerCharge();
    // Seconds until the boost runs out; never below 0.
    static double SecondsLeft();
    // The boost exists and time is left.
    static bool Active();
    static int32_t CurrentCharge();
    // Another charge fits: less than (charges - 1) charges of time are left, and the ad can
    // be skipped (the remove-ads purchase; the stand-in has no ads).
    static bool Interactable();
    // The income's premium unlock.
    static bool Premium();
    // One reliquary upgrade is affordable with the Hearts held.
    static bool CanBuy();
    // Campaign-track plus blood-track upgrades the Hearts held pay for.
    static int32_t UpgradesAvailable();
};

}  // namespace dusk
