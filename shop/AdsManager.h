#pragma once
// Stand-in for the ads manager until the shop is built: its nested record of a shown ad, which
// the ads save keeps, and the rewarded-ad front with the least behaviour: an ad is always
// ready and finishes at once (there is no ad back end on the desktop yet).
#include <string>
#include <string_view>
#include <utility>

#include "engine/Event.h"
#include "platform/Record.h"

namespace dusk {

class AdsManager {
  public:
    using Listener = engine::StaticEvent<>::Handler;

    // An ad that was shown and whose reward has not arrived.
    struct AdInfo {
        // The ad service's description of the shown ad, as the JSON text it gives.
        std::string MaxAdInfo;

        AdInfo() = default;
        explicit AdInfo(std::string maxAdInfo) : MaxAdInfo(std::move(maxAdInfo)) {}
        bool operator==(const AdInfo&) const = default;
    };

    // A rewarded ad can be shown now.
    static bool IsReady() { return true; }
    // Shows a rewarded ad for `placement`; every listener hears whether it finished or failed.
    static void ShowRewardedAd(std::string_view placement);
    static void AddListeners(const Listener& finished, const Listener& failed);
    static void RemoveListeners(const Listener& finished, const Listener& failed);

  private:
    static inline engine::StaticEvent<> OnFinished;
    static inline engine::StaticEvent<> OnFailed;
};
DUSK_RECORD(AdsManager::AdInfo, "AdsManager+AdInfo", (), (MaxAdInfo))

}  // namespace dusk
