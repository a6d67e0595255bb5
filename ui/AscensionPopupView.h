#pragma once
// A view of an earlier version, kept with its fields and defaults so older layouts still bind;
// it does nothing.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"

namespace dusk::engine::ui {
class Button;
class Label;
}  // namespace dusk::engine::ui

namespace dusk {

class AscensionPopupView : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Label> PremiumCostTMP, PremiumTMP, RegularTMP;
    engine::Ease TweenEaseTypeDown = engine::Ease::NotSet;
    engine::Ease TweenEaseTypeUp = engine::Ease::NotSet;
    engine::Vec3 TweenScale{};
    float TweenTime = 0;
    engine::Ref<engine::ui::Label> WatchAdTMP;
    engine::Ref<engine::ui::Button> WatchButton;
    bool ascended = false;
    double CONFIG_AD_WATCHED_REWARD_MODIFIER = 1.1;
    double CONFIG_PREMIUM_COST = 15;
    double CONFIG_PREMIUM_REWARD_MODIFIER = 1.25;
    engine::Vec3 initScale{};
    bool waitingResult = false;
};

}  // namespace dusk
