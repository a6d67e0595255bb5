#pragma once
// The dust prices of equipment upgrades and what a piece is worth as fodder.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Record.h"

namespace dusk {

struct EquipmentDustConfig {
    // Entry k is the price of the step from rank k to k + 1; the count is the highest rank.
    std::vector<int32_t> UpgradeCosts;
    // Share of a rank's price a piece of that rank is worth as fodder.
    float refundPercentage = 0.5f;

    // UpgradeCosts[rank - 1], the position held to the list; throws std::out_of_range when the
    // list is empty.
    int Cost(int rank) const;
    // The entries from position `from` up to `to` - 1; positions past the end add nothing.
    int Cost(int from, int to) const;
    // ceil(refundPercentage x Cost(rank)) in single precision, at least 1.
    int Value(int rank) const;

    // No prices, or a negative price or share (which would pay the player for upgrading).
    std::string Fault() const;
    bool operator==(const EquipmentDustConfig&) const = default;
};
DUSK_RECORD(EquipmentDustConfig, "EquipmentDustConfig", (), (UpgradeCosts, refundPercentage))

}  // namespace dusk
