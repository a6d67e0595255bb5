#pragma once
// A digest of a text.
#include <string>
#include <string_view>

namespace dusk {

class StringFilter {
  public:
    StringFilter() = delete;

    // The MD5 digest of the text's UTF-8 bytes as 32 upper-case hexadecimal digits.
    static std::string Checksum(std::string_view s);
};

}  // namespace dusk
