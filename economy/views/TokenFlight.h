#pragma once
// The flight of a burst token toward its counter, shared by the home screen's currency sprites
// and the battle's recruit tokens: a sideways sway that dies down, a straight course on game
// time, and a squash from the start scale to a first and a second deformation and back.
#include "engine/Math.h"
#include "engine/tween/Curves.h"

namespace dusk::engine {
class SceneObject;
class Transform;
}  // namespace dusk::engine

namespace dusk {

struct TokenFlight {
    // The token's settings.
    float Duration = 0.8f;
    const engine::AnimationCurve* HorizontalOffsetCurve = nullptr;
    float HorizontalOffsetMax = 0.25f;
    float HorizontalOffsetSpeed = 2;
    float InitialDeformationTime = 0.15f;
    float SecondDeformationTime = 0.4f;

    // Its state.
    float horizontalDirection = 1;
    float horizontalOffset = 0;
    float duration = 0;  // seconds flown
    engine::Vec3 startPosition{}, startScale{1, 1, 1}, endScale{1, 1, 1}, midScale{1, 1, 1};

    // Takes the token's position and scale as the start, the deformed scales from them.
    void Begin(const engine::Transform& token, engine::Vec3 initialDeformation,
               engine::Vec3 secondDeformation);
    // Where a counter is in the world: one on a screen canvas is brought into the world
    // through the main camera, so the token meets it where the player sees it.
    static engine::Vec3 WorldPointOf(const engine::SceneObject& target);
    // One frame toward `goal`; true when the flight has reached its duration.
    bool Step(engine::Transform& token, engine::Vec3 goal, float dt);
};

}  // namespace dusk
