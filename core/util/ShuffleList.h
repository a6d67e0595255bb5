#pragma once
// In-place shuffle (Fisher-Yates from the end) on one shared clock-seeded generator. Main
// thread only: the generator is not synchronised.
#include <cstddef>
#include <utility>

#include "engine/Random.h"

namespace dusk {

class ShuffleList {
  public:
    ShuffleList() = delete;

    // The shared generator, created on first use (the process reset drops it).
    static engine::SystemRandom& r();

    template <class L>
    static void Shuffle(L& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = r().Next(n);
            --n;
            using std::swap;
            swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
        }
    }
};

}  // namespace dusk
