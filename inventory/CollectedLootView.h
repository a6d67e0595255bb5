#pragma once
// One toast of the collected-loot feed: the reward's picture and its item's name, a quick pop
// when it appears, full opacity for startFadeTime unscaled seconds, then a fade to nothing at
// lifeTime; the object is destroyed lifeTime seconds of game time after SetData.
#include "core/rewards/RewardConfig.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"

namespace dusk::engine::ui {
class CanvasGroup;
class Label;
}  // namespace dusk::engine::ui

namespace dusk::quest {
class RewardView;
}

namespace dusk {

class CollectedLootView : public engine::Behaviour {
  public:
    engine::Ref<quest::RewardView> rewardView;
    engine::Ref<engine::ui::Label> titleText;
    float lifeTime = 1.5f;
    float startFadeTime = 1;
    engine::Ease TweenEaseTypeDown = engine::Ease::InQuad;
    engine::Ease TweenEaseTypeUp = engine::Ease::OutQuad;
    engine::Vec3 TweenScale{1.1f, 1.1f, 1.1f};
    float TweenTime = 0.1f;

    void SetData(const RewardConfig& rewardConfig);
    // The settle-back half of the pop.
    void ScaleDown();
    // The opacity the toast shows now.
    float Opacity() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnTick() override;

  private:
    float time = 0;
    engine::Vec3 initScale{1, 1, 1};
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
};

}  // namespace dusk
