/*
 * Moves a token from its start to a goal while swaying and reshaping it. Begin must run before the
 * first Step, since it captures the start position and the three scales; it does not reset the
 * elapsed time or the sway. Step places the token by the share of time flown, so a goal that moves
 * between frames is still followed.
 */
#include "economy/views/TokenFlight.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/fx/Camera.h"
#include "engine/ui/Canvas.h"

namespace dusk {

// Where a counter is in the world: a counter on a screen canvas is brought from the screen
// into the world through the main camera, so the sprite meets it where the player sees it.
engine::Vec3 TokenFlight::WorldPointOf(const engine::SceneObject& target) {
    const engine::Vec3 p = target.transform().position();
    const auto* canvas = target.GetComponentInParent<engine::ui::Canvas>(true);
    // Without a screen canvas or a main camera, the position is used as it is.
    if (!canvas || canvas->renderMode != engine::ui::RenderMode::ScreenSpace) return p;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return p;
    const engine::Vec2 screen = canvas->ToScreen().Apply(p.xy());
    const engine::Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {world.x, world.y, 0};
}

void TokenFlight::Begin(const engine::Transform& token, engine::Vec3 initialDeformation,
                        engine::Vec3 secondDeformation) {
    startPosition = token.position();
    startScale = token.localScale();
    endScale = engine::Vec3::Scale(startScale, initialDeformation);
    // The second deformation multiplies the first: a start scale of 0.4 with factors 1.3 and 0.7
    // gives 0.52, then 0.364. The last phase returns to 0.52, not to 0.4.
    midScale = engine::Vec3::Scale(endScale, secondDeformation);
}

bool TokenFlight::Step(engine::Transform& token, engine::Vec3 goal, float dt) {
    // The direction turns only after the limit is passed, so the offset can overshoot it by up to
    // one step.
    if (horizontalOffset > HorizontalOffsetMax)
        horizontalDirection = -1;
    else if (horizontalOffset < -HorizontalOffsetMax)
        horizontalDirection = 1;
    horizontalOffset += horizontalDirection * HorizontalOffsetSpeed * dt;
    // The damped offset is stored, so damping builds up from step to step: a curve value of 0.3
    // keeps 70 percent each time.
    if (HorizontalOffsetCurve) horizontalOffset *= 1 - HorizontalOffsetCurve->Evaluate(duration);

    goal = goal + engine::Vec3{horizontalOffset, 0, 0};
    // A zero Duration puts the token at the goal on its first step.
    const float progress = Duration > 0 ? engine::Clamp01(duration / Duration) : 1.0f;
    token.SetPosition(startPosition + (goal - startPosition) * progress);

    auto fraction = [](float num, float den) {
        return den > 0 ? engine::Clamp01(num / den) : 1.0f;
    };
    if (duration <= InitialDeformationTime)
        token.SetLocalScale(
            engine::Lerp(startScale, endScale, fraction(duration, InitialDeformationTime)));
    else if (duration <= SecondDeformationTime)
        token.SetLocalScale(engine::Lerp(endScale, midScale,
                                         fraction(duration - InitialDeformationTime,
                                                  SecondDeformationTime - InitialDeformationTime)));
    else if (duration <= Duration)
        token.SetLocalScale(engine::Lerp(
            midScale, endScale,
            fraction(duration - SecondDeformationTime, Duration - SecondDeformationTime)));

    // Time is added after the token is placed, so the first step draws it at its start.
    duration += dt;
    return duration >= Duration;
}

}  // namespace dusk
