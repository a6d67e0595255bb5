#pragma once
// Names the first value of a remote record outside the range the game can use, so the record
// is refused before it replaces the one in use. A NaN is outside every range.
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace dusk {

class RangeCheck {
  public:
    template <class V>
    RangeCheck& Field(std::string_view name, V value, double lo, double hi) {
        const double v = static_cast<double>(value);
        if (error_.empty() && !(v >= lo && v <= hi))
            error_ = fmt::format("{} is {} ({} to {})", name, value, lo, hi);
        return *this;
    }
    // A check of the caller's own, named by `why` when it fails.
    RangeCheck& Require(bool ok, std::string_view why) {
        if (error_.empty() && !ok) error_ = std::string(why);
        return *this;
    }
    const std::string& Error() const { return error_; }

  private:
    std::string error_;
};

}  // namespace dusk
