#pragma once
// The scene's container for short-lived effects (currency sprites, floating numbers,
// particles): they are created under its object, so one call clears them all.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Reset.h"

namespace dusk {

class ParticleManager : public engine::Behaviour {
  public:
    // The manager created last, or null.
    static ParticleManager* Instance() { return instance->get(); }
    // Destroys every child object of the instance (nothing without one).
    static void Restart();

    void OnCreate() override;

  private:
    static inline engine::ProcessValue<engine::Ref<ParticleManager>> instance;
};

}  // namespace dusk
