#pragma once
// Base64 with the standard alphabet and padding, as the "lost_saves" preference stores it.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dusk::platform {

std::string Base64Encode(std::span<const uint8_t> bytes);
// Whitespace is skipped; any other character outside the alphabet, a length that is not a
// multiple of four or misplaced padding throws FormatError.
std::vector<uint8_t> Base64Decode(std::string_view text);

}  // namespace dusk::platform
