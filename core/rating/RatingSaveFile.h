#pragma once
// The rating prompt's stored state: play time so far and which automatic requests were made.
#include "platform/Record.h"

namespace dusk {

struct RatingSaveFile {
    float TotalTime = 0;
    bool FirstRequest = false;
    bool SecondRequest = false;
};
DUSK_RECORD(RatingSaveFile, "RatingSaveFile", (), (TotalTime, FirstRequest, SecondRequest))

}  // namespace dusk
