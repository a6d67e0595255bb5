#pragma once
// The length of a UTF-8 sequence from its first byte; a stray continuation or invalid byte
// counts as one, so a scan always moves on.
#include <cstddef>

namespace dusk::platform {

inline size_t Utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xe0) == 0xc0) return 2;
    if ((lead & 0xf0) == 0xe0) return 3;
    if ((lead & 0xf8) == 0xf0) return 4;
    return 1;
}

}  // namespace dusk::platform
