#pragma once
// What an equipment stat reroll costs: ads per day for a free one, or Blood per stat rerolled
// (the equipment view charges PremiumCost x (locked stats + 1)).
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/Record.h"

namespace dusk {

struct EquipmentReroll {
    int32_t WatchAdsAmount = 0;
    double PremiumCost = 0;

    // A negative count or price would give rerolls away or pay for them.
    std::string Fault() const {
        if (WatchAdsAmount < 0) return "WatchAdsAmount is negative";
        if (!std::isfinite(PremiumCost) || PremiumCost < 0) return "PremiumCost is not a price";
        return {};
    }
    bool operator==(const EquipmentReroll&) const = default;
};
DUSK_RECORD(EquipmentReroll, "EquipmentReroll", (), (WatchAdsAmount, PremiumCost))

}  // namespace dusk
