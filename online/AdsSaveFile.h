#pragma once
// The save record of the ads manager ("ads.save").
#include <cstdint>
#include <stack>
#include <vector>

#include "core/save/SaveProviders.h"
#include "online/AdsManager.h"

namespace dusk {

struct AdsSaveFile {
    // Unix seconds at which each rewarded ad of the last hour finished.
    std::vector<int64_t> AdTimestamps;
    // Ads shown whose reward has not arrived.
    std::stack<AdsManager::AdInfo> AdInfoStack;
    bool operator==(const AdsSaveFile&) const = default;
};
DUSK_RECORD(AdsSaveFile, "AdsSaveFile", (), (AdTimestamps, AdInfoStack))
DUSK_SAVE_PROVIDER(AdsManager, AdsSaveFile)

}  // namespace dusk
