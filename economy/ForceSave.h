#pragma once
// The save pump: writes the save store's pending records when the game is quiet, one file per
// frame, and starts cloud uploads. Local writing waits until no record was enqueued for `delay`
// seconds, but a record never waits longer than `maxDelay` after it was first queued, so a
// game that keeps saving still reaches the disk. With nothing left to write, a requested cloud
// upload starts at most every `cloudDelay` seconds. All times are real time, so the pump runs
// while the game's time scale is 0.
#include "engine/Behaviour.h"

namespace dusk {

class ForceSave : public engine::Behaviour {
  public:
    float delay = 1;
    float cloudDelay = 15;
    float _lastQueued = 0;
    float _lastQueuedCloud = 0;
    // Ceiling on how long the oldest pending record waits for quiet.
    float maxDelay = 5;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateTick() override;

  private:
    void Queued();
    static float Now();
    // When the oldest record still pending was queued; negative when none is.
    float firstQueued_ = -1;
    bool subscribed_ = false;
};

}  // namespace dusk
