#pragma once
// The battle pass's entry on the main screen: the tier reached and the experience towards the
// next, a claim mark while a reward waits and a max mark at the last tier. At start (once
// network time is ready) it offers past seasons' unclaimed rewards and hides without a season.
// Pressing it opens the pass screen, premium or not; the screen fills its track when first
// opened (thousands of objects nobody may look at this run).
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace dusk::engine {
class SceneObject;
}
namespace dusk::engine::ui {
class Label;
class Slider;
}  // namespace dusk::engine::ui

namespace dusk::battle_pass {

class BattlePassPopupView;

class BattlePassButton : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> BattlePassPopup;
    engine::Ref<engine::SceneObject> Progress;
    engine::Ref<engine::ui::Slider> ProgressSlider;
    // Its designed text is the format: {0} the experience, {1} the next tier's cost.
    engine::Ref<engine::ui::Label> ProgressText;
    engine::Ref<engine::ui::Label> TierText;
    engine::Ref<engine::SceneObject> Claim;
    engine::Ref<engine::SceneObject> Max;

    void OnTierSkipped() { UpdateProgress(); }
    void UpdateProgress();
    void PressedButton();
    // Starts the pass screen's filling on this button, unless it is filled.
    void Initialize();

    void OnCreate() override;
    void OnStart() override;
    void OnTick() override;
    void OnDestroy() override;

  private:
    BattlePassPopupView* PassPopup() const;
    engine::Routine<> Begin();

    std::string _progressTextString;
    bool _started = false;
    int _shownExp = -1, _shownTier = -1;
};

}  // namespace dusk::battle_pass
