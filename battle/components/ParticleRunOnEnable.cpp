/*
 * Starts the referenced particle system on enable, or does nothing without one.
 */
#include "battle/components/ParticleRunOnEnable.h"

#include "engine/fx/ParticleSystem.h"

namespace dusk::battle {

void ParticleRunOnEnable::OnEnable() {
    if (engine::ParticleSystem* p = system.get()) p->Play();
}

}  // namespace dusk::battle
