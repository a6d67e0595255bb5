#pragma once
// Stand-in for the ads manager until the shop is built: its nested record of a shown ad, which
// the ads save keeps, and whether a rewarded ad is ready (never, until there are ads).
#include <string>
#include <utility>

#include "platform/Record.h"

namespace dusk {

class AdsManager {
  public:
    static bool IsReady() { return false; }

    // An ad that was shown and whose reward has not arrived.
    struct AdInfo {
        // The ad service's description of the shown ad, as the JSON text it gives.
        std::string MaxAdInfo;

        AdInfo() = default;
        explicit AdInfo(std::string maxAdInfo) : MaxAdInfo(std::move(maxAdInfo)) {}
        bool operator==(const AdInfo&) const = default;
    };
};
DUSK_RECORD(AdsManager::AdInfo, "AdsManager+AdInfo", (), (MaxAdInfo))

}  // namespace dusk
