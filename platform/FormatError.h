#pragma once
// The one error type of the file formats: a save, a preferences file, a JSON text or a
// compressed stream that cannot be read. The message says what and where.
#include <stdexcept>
#include <string>

namespace dusk::platform {

class FormatError : public std::runtime_error {
  public:
    explicit FormatError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace dusk::platform
