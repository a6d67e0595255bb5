#pragma once
// The stat formula of every unit: growth^exponent x base x modifier^(rank - 1).
#include <cmath>
#include <cstdint>

namespace dusk {

class UnitHelper {
  public:
    UnitHelper() = delete;
    static double Stat(double baseValue, double modifier, double growth, double exponent,
                       int32_t rank) {
        return std::pow(growth, exponent) * baseValue * std::pow(modifier, rank - 1);
    }
};

}  // namespace dusk
