#pragma once
// The last index of an array or list: its size - 1, and -1 when empty.
#include <ranges>

namespace dusk {

class EnumerableExtensions {
  public:
    EnumerableExtensions() = delete;

    template <std::ranges::sized_range C>
    static int LastIndex(const C& list) {
        return static_cast<int>(std::ranges::size(list)) - 1;
    }
};

}  // namespace dusk
