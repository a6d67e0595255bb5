#pragma once
// Plays its particle system every time its object is enabled.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::engine {
class ParticleSystem;
}

namespace dusk::battle {

// Plays its particle system every time its object is enabled.
class ParticleRunOnEnable : public engine::Behaviour {
  public:
    engine::Ref<engine::ParticleSystem> system;
    void OnEnable() override;
};
DUSK_COMPONENT(ParticleRunOnEnable, (), (system))

}  // namespace dusk::battle
