#pragma once
// The save record of the ads manager ("ads.save"), kept for the stored layout: nothing in the
// game writes or reads it yet.
#include <cstdint>
#include <stack>
#include <vector>

#include "shop/AdsManager.h"

namespace dusk {

struct AdsSaveFile {
    // Unix seconds at which each rewarded ad of the last hour finished.
    std::vector<int64_t> AdTimestamps;
    // Ads shown whose reward has not arrived.
    std::stack<AdsManager::AdInfo> AdInfoStack;
    bool operator==(const AdsSaveFile&) const = default;
};
DUSK_RECORD(AdsSaveFile, "AdsSaveFile", (), (AdTimestamps, AdInfoStack))

}  // namespace dusk
