#pragma once
// Turns its object on real time (so it turns while the game is paused); Stop lets it spin down.
#include "engine/Behaviour.h"

namespace dusk {

class RotateAround : public engine::Behaviour {
  public:
    float Speed = 0;      // degrees a second
    float StopSpeed = 0;  // degrees a second, lost each second once stopped
    float initSpeed = 0;
    bool stopped = false;

    // Spins down from here; Clear gives this speed back.
    void Stop();
    void Clear();

    void OnCreate() override { initSpeed = Speed; }
    void OnEnable() override { Clear(); }
    void OnDisable() override { Clear(); }
    void OnTick() override;
};

}  // namespace dusk
