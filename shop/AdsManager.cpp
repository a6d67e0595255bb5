#include "shop/AdsManager.h"

#include "engine/Log.h"

namespace dusk {

void AdsManager::ShowRewardedAd(std::string_view placement) {
    engine::Log::Info("AdsManager: rewarded ad \"{}\" finished", placement);
    OnFinished.Raise();
}

void AdsManager::AddListeners(const Listener& finished, const Listener& failed) {
    OnFinished.Add(finished);
    OnFailed.Add(failed);
}

void AdsManager::RemoveListeners(const Listener& finished, const Listener& failed) {
    OnFinished.Remove(finished);
    OnFailed.Remove(failed);
}

}  // namespace dusk
