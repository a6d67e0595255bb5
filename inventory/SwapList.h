#pragma once
// Exchanges two entries of a list; throws std::out_of_range for a position outside it.
#include <stdexcept>
#include <utility>

namespace dusk {

class SwapList {
  public:
    SwapList() = delete;

    template <class List>
    static void Swap(List& list, int i, int j) {
        const auto n = static_cast<long long>(list.size());
        if (i < 0 || j < 0 || i >= n || j >= n) throw std::out_of_range("swap outside the list");
        std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
};

}  // namespace dusk
