#pragma once
// The end of a won campaign battle: grants the stage's rewards to the temporary pile, completes
// the stage, reports the win, clears the stage's best defeat score and team, lists the rewards
// and offers the way back to the menu. It acts once per battle, however often it is shown.
#include <string>

#include "battle/flow/BattleStage.h"
#include "battle/flow/BehaviourWithBattleContext.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "platform/prefabs/PrefabRef.h"

namespace dusk::engine {
class SceneObject;
namespace ui {
class Button;
class Label;
}  // namespace ui
}  // namespace dusk::engine

namespace dusk::battle {

class VictoryView : public BehaviourWithBattleContext {
  public:
    static constexpr float kShowDelay = 3;  // game seconds before the screen of a normal stage
    static constexpr const char* kAutoNextPrefsKey = "auto_next";

    bool tutorial = false;
    BattleStage data;
    platform::PrefabRef rewardTemplate;  // builds a CurrencyView
    engine::Ref<engine::SceneObject> rewardContainer;
    engine::Ref<engine::ui::Label> stageTMP;
    engine::Ref<engine::SceneObject> view;  // hidden until shown
    engine::Ref<engine::SceneObject> nextBtnObj;
    engine::Ref<engine::ui::Button> autoNextBtn;
    engine::Ref<engine::SceneObject> autoNextCheck;
    engine::Ref<engine::ui::Label> nextBtnTMP;
    engine::Ref<engine::ui::Button> menuBtn;
    engine::Ref<engine::SceneObject> menuBtnText;
    engine::Ref<engine::SceneObject> menuBtnSpinner;
    bool disabled = false;  // set once the player chose Next or Menu

    bool ShowAutoNext() const { return false; }
    bool ShowNext() const { return false; }
    bool AutoNext() const { return false; }
    void SetAutoNext(bool value);
    std::string HighScorePlayerPrefsKey() const;
    std::string HighScoreTeamPlayerPrefsKey() const;

    void Show();
    void Next();
    void Menu();
    void ToggleAutoNext();
    void SetData(const ICampaignBattleContext& stageData);
    void SetDataFromContext();
    // Whether this battle's victory has been granted.
    bool Granted() const { return granted_; }

    void OnCreate() override;
    void OnStart() override;

  private:
    void Refresh();
    void Reveal();
    engine::Routine<> RevealLater();
    engine::Routine<> AutoNextCountdown();
    void StopCountdown();
    bool granted_ = false;
    engine::RoutineHandle countdown_;
};

}  // namespace dusk::battle
