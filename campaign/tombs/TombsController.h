#pragma once
// The tombs screen's navigation between its faction picker and its stage list, with the one
// step the back button returns to, and the stage list's filling from the tombs' progress.
#include <cstdint>
#include <stack>
#include <vector>

#include "campaign/tombs/TombStageListItemView.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
namespace ui {
class Button;
}
}  // namespace dusk::engine

namespace dusk {

class RadialLayoutController;
class StartTombPopupView;
class Tomb;
enum class RaceType : int32_t;

class TombsController : public engine::Behaviour {
  public:
    enum class State : int32_t { STAGE = 0, FACTION = 1 };

    std::vector<engine::Ref<TombStageListItemView>> list;  // at most five
    engine::Ref<StartTombPopupView> selectTeamPopup;
    engine::Ref<RadialLayoutController> factionPicker;  // buttons named after the factions
    engine::Ref<engine::SceneObject> factionPopup;
    engine::Ref<engine::SceneObject> titleRace;  // children named after the factions

    // The faction picker, or the stage list when asked or while a cleared tomb's reward waits.
    void Show(bool showPicker);
    void ShowToR(bool historyEnabled);
    void ShowFactionPicker(bool historyEnabled);
    void Back();
    void Close();
    void SetState(State state) { _state = state; }
    State state() const { return _state; }
    bool HasHistory() const { return !history.empty(); }
    // The picker's confirm button: the faction under the picker's current button.
    void SelectFaction();
    // std::invalid_argument for a race outside the four factions.
    engine::ui::Button* SelectedFactionToggle(RaceType faction);
    void Init();
    TombStageListItemViewModel ListViewModel(const Tomb& stage, int32_t currentStage,
                                             bool justCleared);

    void OnEnable() override;
    void OnStart() override;

  private:
    std::stack<State> history;
    State _state = State::STAGE;
    bool initialized = false;
};

}  // namespace dusk
