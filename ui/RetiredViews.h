#pragma once
// Views of earlier versions, kept with their fields and defaults so older layouts still bind;
// none of them does anything any more, except the minion reveal's force-reveal check.
#include <chrono>
#include <string>
#include <vector>

#include "core/types/CurrencyType.h"
#include "core/time/DateTimeManager.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"
#include "ui/Popup.h"

namespace dusk::engine::ui {
class Button;
class Image;
class Label;
class LayoutElement;
class PageSwiper;
}  // namespace dusk::engine::ui

namespace dusk {

class CurrencyTimeLabel : public engine::Behaviour {
  public:
    CurrencyType Type = CurrencyType::Nether;
    int Time = 0;
    engine::Ref<engine::ui::Label> tmp;
    std::string text;
};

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

// One step of the old minion reveal.
struct RevealObject {
    std::vector<engine::Ref<engine::Behaviour>> Components;
    float DelayBefore = 0;
    bool disableObject = false;
    engine::Ref<engine::SceneObject> Object;
};

class MinionUnlockView : public Popup {
  public:
    MinionUnlockView() {
        TweenScale = engine::Vec3{1.1f, 1.1f, 1.1f};
        TweenTime = 0.1f;
    }

    DateTime activatedAt{};
    engine::Ref<engine::ui::PageSwiper> horizontalScrollSnap;
    bool isReady = false;
    bool isRevealed = false;
    std::vector<engine::Ref<engine::ui::LayoutElement>> layouts;
    engine::Ref<engine::SceneObject> MinionAnimations;
    engine::Ref<engine::ui::Label> MinionDamageTMP, MinionHealthTMP, MinionNameTMP, MinionPowerTMP,
        MinionSpawnTMP;
    engine::Ref<engine::ui::Image> MinionSplashImage;
    engine::Ref<engine::ui::Label> MinionSplashTMP, GeneratorTypeTMP;
    float minRevealDuration = 1;
    bool requireUpdate = true;
    std::vector<RevealObject> RevealObjects;

    // The reveal may be skipped once it has shown for longer than minRevealDuration (device
    // clock).
    bool AllowForceReveal() const {
        const auto shown = std::chrono::system_clock::now() - activatedAt;
        return std::chrono::duration<double>(shown).count() > minRevealDuration;
    }
};

class WelcomeBackView : public engine::Behaviour {};

}  // namespace dusk
