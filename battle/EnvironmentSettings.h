#pragma once
// The battle's rain and thunder strength; a speed of 0 switches the effect off.
#include "platform/Record.h"

namespace dusk::battle {

struct RainSettings {
    float CutOff = 0;
    float Speed = 0;
};
DUSK_VALUE_RECORD(RainSettings, "RainSettings", (CutOff, Speed))

struct ThunderSetting {
    float speed = 1;
    float fallOffSpeed = 0.5f;
};
DUSK_VALUE_RECORD(ThunderSetting, "ThunderSetting", (speed, fallOffSpeed))

}  // namespace dusk::battle
