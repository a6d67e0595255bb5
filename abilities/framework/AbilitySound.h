#pragma once
// The sounds of ability casts: copies of an audio-source template placed where the ability is,
// under the battlefield's particles container, so they outlive the unit that cast them.
#include <string>

#include "engine/Ref.h"

namespace dusk::engine {
class AudioSource;
class Transform;
}  // namespace dusk::engine

namespace dusk::battle {

// Plays `clip` once on a new copy of `sourceTemplate` at `at` (plus the template's offset, scale
// 1), which goes after the clip's length. Nothing without a clip or a template.
void PlayAbilitySound(const std::string& sourceTemplate, const std::string& clip,
                      const engine::Transform& at);

// Keeps one copy of `sourceTemplate` in `source` (made on first use) and starts `clip` on it,
// `delaySeconds` late. Nothing without a clip or a template.
void PlayHeldAbilitySound(engine::Ref<engine::AudioSource>& source,
                          const std::string& sourceTemplate, const std::string& clip,
                          const engine::Transform& at, float delaySeconds = 0);

// Destroys the held copy, when there is one.
void StopHeldAbilitySound(engine::Ref<engine::AudioSource>& source);

}  // namespace dusk::battle
