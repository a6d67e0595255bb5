#pragma once
// A spawn or death effect on a unit: shows a copy of an effect template, hides some of the
// unit's sprites while it plays, may play a sound after a delay, and ends after its duration.
#include <string>
#include <vector>

#include "battle/components/IEffect.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::engine {
class SpriteRenderer;
}  // namespace dusk::engine

namespace dusk::battle {

class EffectBase : public engine::Behaviour, public IEffect {
  public:
    std::string effectTemplate;  // a prefab; without one the effect ends at once
    std::vector<engine::Ref<engine::SpriteRenderer>> hideWhileActive;
    float duration = 0.35f;  // game seconds
    float delayBeforeSound = 0;
    std::string audioSourceTemplate;  // a prefab carrying an audio source
    std::string audioClip;

    // Runs to the effect's end; the effect copy looks after its own lifetime.
    engine::Routine<> Effect() override;
    // Plays the effect on this component, to try it out.
    void Test();

  private:
    void PlaySound();
};

DUSK_COMPONENT(EffectBase, (),
               (effectTemplate, hideWhileActive, duration, delayBeforeSound, audioSourceTemplate,
                audioClip))

}  // namespace dusk::battle
