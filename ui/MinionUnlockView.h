#pragma once
// The minion reveal of an earlier version, kept with its fields and defaults so older layouts
// still bind; only its force-reveal check does anything.
#include <chrono>
#include <vector>

#include "core/time/DateTimeManager.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/Popup.h"
#include "ui/RevealObject.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk::engine::ui {
class Image;
class Label;
class LayoutElement;
class PageSwiper;
}  // namespace dusk::engine::ui

namespace dusk {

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

}  // namespace dusk
