/*
 * Each tick writes the unscaled time to the sprite's _UnscaledT property through the kept property
 * block; disabling writes 0. Without a sprite renderer, nothing is written.
 */
#include "core/components/UnscaledTimeForShader.h"

#include "core/util/Extensions.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/fx/SpriteRenderer.h"

namespace dusk {

void UnscaledTimeForShader::Set(float seconds) {
    if (auto* sprite = GetComponent<engine::SpriteRenderer>())
        Extensions::SetFloatProperty(*sprite, propertyBlock, "_UnscaledT", seconds);
}

void UnscaledTimeForShader::OnTick() { Set(static_cast<float>(engine::Time::unscaledTime())); }

void UnscaledTimeForShader::OnDisable() { Set(0); }

}  // namespace dusk
