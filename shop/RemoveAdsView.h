#pragma once
// The ad removal offer of the shop screens: shown exactly while the ad removal is not owned,
// with one pulse and the popup sound when it appears; the restore entry it covers shows in its
// place once it hides.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace dusk {

class RemoveAdsView : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> RemoveAdsRestore;
    engine::Vec3 TweenScale{1.08f, 1.08f, 1};
    float TweenTime = 0.25f;
    engine::Ease TweenEaseTypeUp = engine::Ease::OutQuad;
    engine::Ease TweenEaseTypeDown = engine::Ease::InQuad;
    engine::Vec3 initScale{1, 1, 1};

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateTick() override;

  private:
    engine::TweenId pulse = 0;
};

}  // namespace dusk
