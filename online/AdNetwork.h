#pragma once
// The ad back ends the game knows.
#include <cstdint>

#include "platform/Record.h"

namespace dusk {

enum class AdNetwork : int32_t { AppLovin = 0 };
DUSK_ENUM(AdNetwork, "AdNetwork", AppLovin)

}  // namespace dusk
