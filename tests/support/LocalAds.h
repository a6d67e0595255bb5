#pragma once
// The ads manager and its back end on a new object of the active scene, over the local ad
// network switched to answer at once: an ad is ready a few frames later and pays on the frame
// after it is shown.
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "online/AdsManager.h"
#include "online/AppLovinAdsManager.h"

namespace dusk::test {

inline AdsManager& StartAds() {
    AdsManager::SetStandIn(/*ready=*/true, /*fails=*/false);
    engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Ads");
    o.AddComponent<AppLovinAdsManager>();
    AdsManager& ads = o.AddComponent<AdsManager>();
    ads.ChooseBackend();
    return ads;
}

}  // namespace dusk::test
