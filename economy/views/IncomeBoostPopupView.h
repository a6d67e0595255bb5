#pragma once
// The income boost's panel in the reliquary window: the charge button (an ad, or free with the
// remove-ads purchase), the five-step track and its Blood reward, the time left and x2/x4.
// Opening it on a new day with the track at 0 takes the free step.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk {

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Button;
class Label;
class Slider;
}  // namespace engine::ui

class IncomeBoostPopupView : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::SceneObject> buttonNotification;
    engine::Ref<engine::ui::Label> buttonText;
    engine::Ref<engine::ui::Label> rewardText;
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::Label> timerText;
    engine::Ref<engine::ui::Label> boostText;
    engine::Ref<engine::SceneObject> heartsCurrency;

    void OnEnable() override;
    void OnDisable() override;
    void OnTick() override;

  private:
    static void Charge();
};

}  // namespace dusk
