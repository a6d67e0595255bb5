#include "ui/PassengerManager.h"

#include "core/util/DecorationRandom.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace dusk {

void PassengerManager::OnStart() {
    // Each traveller gets a pace of its own, so a group never moves in step.
    // Drawn off the shared stream: a traveller never moves a seeded run's outcomes.
    float r = DecorationRandom::Range(0.75f, 1.0f);
    StartPos = transform().position();
    SpeedX *= r;
    SpeedZ *= r;
    StartTime = static_cast<float>(engine::Time::time());
    JourneyLength = engine::Vec3::Distance(StartPos, ExitPos);
    OffsetDir = DecorationRandom::Range(0, 2) == 0 ? 1.0f : -1.0f;
}

void PassengerManager::OnTick() {
    OffsetZ += engine::Time::delta() * SpeedZ * OffsetDir;
    // Placed at its exit already: the journey is over at once (rather than 0 / 0).
    float t = JourneyLength > 0
                  ? (static_cast<float>(engine::Time::time()) - StartTime) * SpeedX / JourneyLength
                  : 1.0f;
    if (OffsetZ <= -OffsetMax || OffsetZ >= OffsetMax) OffsetDir = -OffsetDir;
    engine::Vec2 xy = engine::Lerp(StartPos.xy(), ExitPos.xy(), t);
    transform().SetPosition({xy.x, xy.y, StartPos.z + OffsetZ});
    if (t >= 1) engine::Engine::Destroy(object());
}

}  // namespace dusk
