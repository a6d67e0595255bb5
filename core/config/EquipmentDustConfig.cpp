/*
 * Prices equipment upgrades by picking or summing entries of one price list, derives a piece's
 * fodder value from the picked price, and names what makes a config unusable.
 */
#include "core/config/EquipmentDustConfig.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>

namespace dusk {

int EquipmentDustConfig::Cost(int rank) const {
    if (UpgradeCosts.empty()) throw std::out_of_range("equipment dust: no upgrade costs");
    const int last = static_cast<int>(UpgradeCosts.size()) - 1;
    // With 3 prices, ranks 0 and 1 read entry 0 and rank 9 reads entry 2.
    return UpgradeCosts[static_cast<size_t>(std::clamp(rank - 1, 0, last))];
}

int EquipmentDustConfig::Cost(int from, int to) const {
    // Held in 64 bits so that neither the difference nor the running sum overflows.
    const int64_t count = static_cast<int64_t>(to) - from;
    int64_t sum = 0;
    for (int64_t i = std::max(0, from), n = 0;
         n < count && i < static_cast<int64_t>(UpgradeCosts.size()); ++i, ++n)
        sum += UpgradeCosts[static_cast<size_t>(i)];
    return static_cast<int>(sum);
}

int EquipmentDustConfig::Value(int rank) const {
    const float value = std::ceil(refundPercentage * static_cast<float>(Cost(rank)));
    // The literal rounds to 2^31 as a float, so larger values are capped before a cast that would
    // be undefined.
    if (value >= 2147483647.0f) return 2147483647;
    return std::max(1, static_cast<int>(value));
}

std::string EquipmentDustConfig::Fault() const {
    // Without prices no piece could rise and every piece would read as maxed.
    if (UpgradeCosts.empty()) return "UpgradeCosts is empty";
    for (size_t i = 0; i < UpgradeCosts.size(); ++i)
        if (UpgradeCosts[i] < 0)
            return fmt::format("UpgradeCosts holds {} at position {}", UpgradeCosts[i], i);
    // NaN passes a plain `< 0` test, hence isfinite.
    if (!std::isfinite(refundPercentage) || refundPercentage < 0)
        return fmt::format("refundPercentage is {}", refundPercentage);
    return {};
}

}  // namespace dusk
