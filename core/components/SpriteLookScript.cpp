/*
 * Each tick takes the parent's movement since the last tick, or its own without a parent, and
 * turns its direction into a flip and a tilt.
 */
#include "core/components/SpriteLookScript.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/fx/SpriteRenderer.h"

namespace dusk {

float SpriteLookScript::Angle(engine::Vec2 v, bool flipped) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    // A move too short to have a direction counts as level, avoiding a division by zero.
    const float dy = length <= 0.00001f ? 0 : v.y / length;
    const float d = std::clamp((1 - dy) / 2, 0.0f, 1.0f);
    // Straight up gives d = 0 and 60, level 0.5 and 0, straight down 1 and -60.
    const float angle = 60 - 120 * d;
    return flipped ? angle : -angle;
}

void SpriteLookScript::OnTick() {
    previousPos = currentPos;
    const engine::SceneObject* parent = object().parent();
    const engine::Vec3 p = parent ? parent->transform().position() : transform().position();
    currentPos = {p.x, p.y};
    velocity = {currentPos.x - previousPos.x, currentPos.y - previousPos.y};
    const bool flipped = velocity.x > 0;
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->flipX = flipped;
    transform().SetLocalRotation(Angle(velocity, flipped));
}

}  // namespace dusk
