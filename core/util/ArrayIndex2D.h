#pragma once
// A pair of grid indices, such as the picture variant of an equipment item: i the row of a
// sprite table, j the sprite in it.
#include <cstdint>

#include "platform/Record.h"

namespace dusk {

struct ArrayIndex2D {
    int32_t i = 0;
    int32_t j = 0;

    ArrayIndex2D() = default;
    ArrayIndex2D(int32_t i_, int32_t j_) : i(i_), j(j_) {}
    bool operator==(const ArrayIndex2D&) const = default;
};
DUSK_RECORD(ArrayIndex2D, "ArrayIndex2D", (), (i, j))

}  // namespace dusk
