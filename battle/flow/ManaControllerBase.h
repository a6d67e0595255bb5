#pragma once
// What both generations' summon cards share: one card per team minion, at most one selected;
// holding a finger on the battlefield summons the selected minion there every 0.1 s while it
// has summons left; a tap too short for the hold to look at it summons once where it landed.
// Auto battle switching on ends a hold and clears the selection.
#include <vector>

#include "battle/flow/IManaController.h"
#include "battle/flow/ManaSpenderModel.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "platform/prefabs/PrefabRef.h"

namespace dusk::engine::ui {
struct PointerEventData;
}
namespace dusk::combat_v2 {
class MinionSpawnerBase;
}

namespace dusk::battle {

class AutoBattleControllerBase;
class ITouchArea;
class TouchArea;

class ManaControllerBase : public engine::Behaviour, public IManaController {
  public:
    engine::Ref<engine::SceneObject> container;
    platform::PrefabRef viewTemplate;  // builds a summon card
    engine::Ref<TouchArea> touchArea;
    engine::Ref<combat_v2::MinionSpawnerBase> spawner;
    std::vector<ManaSpenderModel> viewModels;
    std::vector<IManaSpenderView*> manaSpenders;

    IManaSpenderView* Selected() const override { return selected_; }
    const std::vector<IManaSpenderView*>& Spenders() const override { return manaSpenders; }
    engine::Event<IManaSpenderView*, IManaSpenderView*>& SelectedChanged() override {
        return selectedChanged_;
    }
    // Works on the scene's published controller; selecting the current card again clears it.
    void Select(IManaSpenderView* selected) override;
    void SelectType(GeneratorType type);
    // Spends one summon of the selected card and summons its minion at (x, y), as many times
    // as one spend of it gives; false when nothing is selected or nothing is left.
    bool SpawnMinion(engine::Vec3 position);
    // Rebuilds the cards from the published context's team.
    void SetupGrid();

  protected:
    // The controller Select works on: the generation's published instance, else this one.
    virtual ManaControllerBase& Published() = 0;
    // The auto battle that runs with this controller, if any.
    virtual AutoBattleControllerBase* AutoBattle() const = 0;
    virtual int SummonsPerSpend(const IManaSpenderView&) const { return 1; }
    // To the touch area and the auto battle; undone by Unsubscribe.
    void Subscribe();
    void Unsubscribe();

  private:
    void OnPointerDown(ITouchArea*, engine::ui::PointerEventData*);
    void OnPointerUp(ITouchArea*, engine::ui::PointerEventData*);
    void OnAutoBattleStateChanged();
    engine::Routine<> TouchRoutine();
    void StopTouch();

    IManaSpenderView* selected_ = nullptr;
    engine::Event<IManaSpenderView*, IManaSpenderView*> selectedChanged_;
    engine::RoutineHandle touch_;
    bool touchLooked_ = false;  // the hold routine has looked at the finger at least once
    engine::Ref<TouchArea> subscribedArea_;
    engine::Ref<AutoBattleControllerBase> subscribedAuto_;
};

}  // namespace dusk::battle
