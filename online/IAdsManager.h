#pragma once
// An ad back end as the ads manager sees it.
#include <string>

namespace dusk {

class IAdsManager {
  public:
    virtual ~IAdsManager() = default;
    // A rewarded ad is loaded and can be shown now.
    virtual bool IsReady() const = 0;
    // Starts the back end: configuration, its service's start, the first load.
    virtual void Setup() = 0;
    // Shows the loaded ad for a game placement; the answer comes through the ads manager.
    virtual void ShowRewardedAd(const std::string& placement) = 0;
};

}  // namespace dusk
