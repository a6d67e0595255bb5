#pragma once
// Small pieces the ability components share: a scaled visual effect under the particles
// container, and the opposing side's unit behind a collider.
#include <string>

#include "core/units/TargetLookup.h"
#include "engine/Math.h"

namespace dusk::engine {
class Collider;
class SceneObject;
class Transform;
}  // namespace dusk::engine

namespace dusk::battle {

class AbilitySystem;
class ITargetable;

// A copy of `prefab` at `position`, no rotation, under the particles container, scaled per axis
// by its own scale x `scaleFrom`'s world scale x `size`; null for an empty name.
engine::SceneObject* SpawnScaledEffect(const std::string& prefab, engine::Vec3 position,
                                       const engine::Transform& scaleFrom, float size);

// The unit of the side `system` fights that owns `collider`, if any (valid or not).
ITargetable* OpposingUnit(const AbilitySystem& system, const engine::Collider* collider);
// The registry of the side `system` fights.
misc::TargetLookup::Map& OpposingSide(const AbilitySystem& system);

}  // namespace dusk::battle
