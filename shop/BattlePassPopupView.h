#pragma once
// The battle pass screen: the season's number, title and countdown, the experience bar, the
// next tier, and the track of tiers (one row a frame, each with a free and a premium reward to
// claim), with the lock row before the first tier not reached that offers to skip it for Blood.
// Filled once per run, when first shown (or by a caller of Initialize, whichever comes first);
// later changes come through the manager's TierUpdated and every-frame polling.
#include <functional>
#include <string>

#include "engine/Ref.h"
#include "engine/tween/Ease.h"
#include "ui/Popup.h"

namespace dusk::engine {
class SceneObject;
}
namespace dusk::engine::ui {
class Label;
class ScrollView;
class Slider;
}  // namespace dusk::engine::ui

namespace dusk {
class Label_i2L;
}

namespace dusk::battle_pass {

class BattlePassTierLockView;

class BattlePassPopupView : public Popup {
  public:
    float SkipScrollTime = 0.25f;
    engine::Ease SkipScrollEaseType = engine::Ease::Linear;
    engine::Ref<engine::ui::Label> SeasonNumber;
    engine::Ref<Label_i2L> SeasonNumberI2l;
    engine::Ref<engine::ui::Label> SeasonTitle;
    engine::Ref<Label_i2L> SeasonTitleI2l;
    engine::Ref<engine::ui::Label> SeasonTimer;
    engine::Ref<engine::ui::Slider> ExpSlider;
    engine::Ref<engine::ui::Label> ExpText;
    engine::Ref<Label_i2L> ExpI2L;
    engine::Ref<engine::ui::Label> NextTier;
    engine::Ref<engine::SceneObject> TiersParent;
    engine::Ref<BattlePassTierLockView> TierLockView;
    engine::Ref<engine::ui::ScrollView> ScrollRect;
    // The next-tier box.
    engine::Ref<engine::SceneObject> Tier;
    // Builds one tier row (a BattlePassTierView) under TiersParent.
    std::function<engine::SceneObject&(engine::SceneObject& parent)> TierTemplate;

    // Fills the screen once, running its routines on `host` (which may be another object).
    engine::Routine<> Initialize(engine::Behaviour& host);
    engine::Routine<> UpdateSeason();
    engine::Routine<> ScrollToCurrentTier(float time);
    void OnTierUpdated();
    bool initialized() const { return _initialized; }
    // The time to the month's end, as the pass's countdowns show it.
    static std::string Countdown();

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnTick() override;

  private:
    engine::Routine<> StartUp();
    void ShowExperience(bool followExp);
    void ShowNextTier();
    void PlaceLock();
    bool _initialized = false;
    bool _initializing = false;
    std::string _seasonNumberString, _seasonTitleString, _seasonTimerString, _expTextString;
};

}  // namespace dusk::battle_pass
