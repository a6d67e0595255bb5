#pragma once
// TombStageListItemViewModel and TombStageListItemView: one tomb of the tombs screen's stage
// list, with its enemies, its reward, the challenge (or the offer of a token by ad) and the
// cleared animation that pays the reward at its end.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/rewards/RewardConfig.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/tween/Ease.h"
#include "online/AdsManager.h"
#include "platform/prefabs/PrefabRef.h"
#include "ui/TweeningBehaviour.h"

namespace dusk::engine {
class SceneObject;
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui
}  // namespace dusk::engine
namespace dusk::quest {
class RewardView;
}

namespace dusk {

struct TombStageListItemViewModel {
    RewardConfig reward;
    int32_t stage = 0;
    bool cleared = false;
    bool locked = true;
    std::vector<std::string> enemyPreviews;
    std::function<void()> Challenge;
    bool justCleared = false;
};

class TombStageListItemView : public TweeningBehaviour {
  public:
    engine::Ref<engine::ui::Label> Title;
    engine::Ref<engine::SceneObject> enemyContainer;
    platform::PrefabRef enemyRowTemplate;  // one row with an image in its children
    engine::Ref<quest::RewardView> rewardView;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::SceneObject> cleared;
    engine::Ref<engine::ui::Image> interaction;
    TombStageListItemViewModel model;
    float cooldown = 0;
    bool animating = false;
    engine::Vec3 amount{1, 1, 1};
    float time = 1;
    engine::Vec3 amount1{1, 1, 1};
    float time1 = 1;
    engine::Ease easeType = engine::Ease::OutQuad;
    bool waitingResult = false;

    void Init(TombStageListItemViewModel viewModel);
    void _Update();
    void Challenge();
    void Animate();
    void WatchAdComplete();
    void OnFinishedAd();
    void OnFailedAd();

    void OnTick() override;
    void OnDestroy() override;

  private:
    engine::Routine<> AnimateRoutine();
    void Punch();
    void ScaleDown();
    void Flash();
    void RemoveAdListeners();
    AdsManager::Handler finished_{this, &TombStageListItemView::OnFinishedAd};
    AdsManager::Handler failed_{this, &TombStageListItemView::OnFailedAd};
};

}  // namespace dusk
