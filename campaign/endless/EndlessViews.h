#pragma once
// Views of the endless screens that only carry their references and state.
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"
#include "ui/Popup.h"

namespace dusk::engine::ui {
class Button;
class Label;
class Slider;
}  // namespace dusk::engine::ui

namespace dusk::battle {
class BattleMinionController;
}

namespace dusk {

class WavePopupView : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> MinusButton, PlusButton;
    engine::Ref<engine::ui::Label> WaveNumberText, WaveMaxText;
    engine::Ease TweenEaseTypeDown = engine::Ease::InQuad;
    engine::Ease TweenEaseTypeUp = engine::Ease::InQuad;
    engine::Vec3 TweenScale{1.1f, 1.1f, 1.1f};
    float TweenTime = 0.1f;
    int32_t waveNumber = 0;
    std::string waveNumberString, waveMaxString;
    engine::Vec3 initScale{1, 1, 1};
    bool holdingButton = false;
    int32_t holdingAmount = 0;
    float holdingCooldown = 0;
};

// Not the battle's wave progress: the endless screens' own.
class WaveProgressView : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Label> tmp;
    engine::Ref<engine::ui::Slider> slider;
};

class RespawnView : public Popup {
  public:
    engine::Ref<engine::ui::Button> watchBTN;
    bool waitingResult = false;
    engine::Ref<battle::BattleMinionController> target;  // the minion to bring back
};

}  // namespace dusk
