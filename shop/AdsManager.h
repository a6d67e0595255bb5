#pragma once
// Stand-in for the ads manager until the shop is built: its nested record of a shown ad, which
// the ads save keeps, and a rewarded ad that finishes on a later frame (or fails, when a test
// asks for that) through the finished and failed events.
#include <string>
#include <utility>

#include "engine/Event.h"
#include "platform/Record.h"

namespace dusk {

class AdsManager {
  public:
    // An ad that was shown and whose reward has not arrived.
    struct AdInfo {
        // The ad service's description of the shown ad, as the JSON text it gives.
        std::string MaxAdInfo;

        AdInfo() = default;
        explicit AdInfo(std::string maxAdInfo) : MaxAdInfo(std::move(maxAdInfo)) {}
        bool operator==(const AdInfo&) const = default;
    };

    using Handler = engine::Delegate<>;

    // Whether a rewarded ad can be shown now.
    static bool IsReady();
    // Shows a rewarded ad; its outcome arrives through the finished or failed handlers.
    static void ShowRewardedAd(const std::string& placement);
    static void AddListeners(const Handler& finished, const Handler& failed);
    static void RemoveListeners(const Handler& finished, const Handler& failed);

    // The stand-in's switches: whether an ad is ready and whether the shown ones fail.
    static void SetStandIn(bool ready, bool fails);
    // The placement of the last ad shown (empty before any).
    static const std::string& LastPlacement();
    // The mediation service's two privacy flags; the stand-in logs them.
    static void SetIsAgeRestrictedUser(bool restricted);
    static void SetHasUserConsent(bool consent);
};
DUSK_RECORD(AdsManager::AdInfo, "AdsManager+AdInfo", (), (MaxAdInfo))

}  // namespace dusk
