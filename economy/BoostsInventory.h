#pragma once
// Boost counts of the old idle save; kept for the stored format.
#include <cstdint>

#include "platform/Record.h"

namespace dusk {

struct BoostsInventory {
    int32_t Income = 0;
    int32_t Rate = 0;
    int32_t Strength = 0;

    void Clear() { Income = Rate = Strength = 0; }
    void Reset() { Clear(); }
    bool operator==(const BoostsInventory&) const = default;
};
DUSK_RECORD(BoostsInventory, "Quillmoss.Viri.BoostsInventory", (), (Income, Rate, Strength))

}  // namespace dusk
