#pragma once
// A short notice that rises `height` units over `duration` seconds, fading as it goes, and then
// destroys itself; with BounceOnEnable it swells once when shown.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"

namespace dusk::engine {
class SpriteRenderer;
}
namespace dusk::engine::ui {
class Label;
}

namespace dusk {

class FloatingText : public engine::Behaviour {
  public:
    float duration = 5;
    float height = 5;
    std::string text;
    float fontSize = 0;  // 0 keeps the labels' own size
    float counter = 0;
    bool BounceOnEnable = false;
    engine::Ease TweenEaseTypeDown = engine::Ease::Linear;
    engine::Ease TweenEaseTypeUp = engine::Ease::Linear;
    engine::Vec3 TweenScale{1.1f, 1.1f, 1.1f};
    float TweenTimeUp = 2.5f;
    float TweenTimeDown = 2.5f;
    engine::Vec3 initScale;

    void DestroySelf();
    void ScaleDown();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnTick() override;

  private:
    engine::Ref<engine::ui::Label> worldLabel_, uiLabel_;
    engine::Ref<engine::SpriteRenderer> sprite_;
};

}  // namespace dusk
