#pragma once
// Makes its object wander at random around a reference point: a move to a random spot of a box
// about the point, a rest, and again, for as long as the object is active.
#include "battle/misc/SceneryRandom.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class DidozoController : public engine::Behaviour {
  public:
    float MoveSpeed = 50;  // units a second
    float XMinRange = 0, XMaxRange = 0, YMinRange = 0, YMaxRange = 0;
    float WaitMin = 0, WaitMax = 0;  // seconds of rest between moves
    engine::Ref<engine::SceneObject> Target;

    engine::Vec3 GetRandomPosition();

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine<> Wander();
    float Between(float a, float b);
    engine::RoutineHandle wander_;
    battle::misc::SceneryRandom random_;
};

}  // namespace dusk
