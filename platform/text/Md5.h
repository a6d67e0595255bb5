#pragma once
// The MD5 digest (OpenSSL), as bytes or as 32 upper-case hexadecimal digits.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace dusk::platform {

class Md5 {
  public:
    Md5() = delete;

    static std::array<uint8_t, 16> Digest(std::string_view bytes);
    // "D41D8CD98F00B204E9800998ECF8427E" for the empty text.
    static std::string UpperHex(std::string_view bytes);
};

}  // namespace dusk::platform
