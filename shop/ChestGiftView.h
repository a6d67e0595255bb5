#pragma once
// The daily gift's entry: the gift on its reward tile, the claims left today, and a button that
// claims for free, or after a rewarded ad once the free claims are used.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "online/AdsManager.h"

namespace dusk::engine {
class SceneObject;
}
namespace dusk::engine::ui {
class Button;
class Label;
}  // namespace dusk::engine::ui
namespace dusk::quest {
class RewardView;
}

namespace dusk {

class ChestGiftView : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Label> title;
    engine::Ref<engine::ui::Label> priceTMP;
    engine::Ref<engine::ui::Label> countTMP;
    engine::Ref<engine::SceneObject> Collected;
    engine::Ref<engine::SceneObject> adsContainer;
    engine::Ref<quest::RewardView> rewardView;
    bool waitingResult = false;

    void OnClick();
    void onFinishedAd();
    void onFailedAd();
    // Reports the claim and raises FREE_GIFT_COLLECTED.
    static void Collect();

    void OnCreate() override;
    void OnStart() override;
    void OnTick() override;
    void OnDestroy() override;

  private:
    AdsManager::Handler finished_{this, &ChestGiftView::onFinishedAd};
    AdsManager::Handler failed_{this, &ChestGiftView::onFailedAd};
    bool shownReward_ = false;
};

}  // namespace dusk
