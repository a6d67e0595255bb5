#pragma once
// A decorative traveller: goes once from where it was placed to ExitPos with a gentle depth
// wobble, then removes itself.
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace dusk {

class PassengerManager : public engine::Behaviour {
  public:
    engine::Vec3 ExitPos;
    engine::Vec3 StartPos;
    float SpeedX = 1;  // units per second along the journey
    float SpeedZ = 0.1f;
    float StartTime = 0;
    float JourneyLength = 0;
    float OffsetDir = 1;
    float OffsetZ = 0;
    float OffsetMax = 0.05f;

    void OnStart() override;
    void OnTick() override;
};

}  // namespace dusk
