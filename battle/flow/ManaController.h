#pragma once
// The battle's summon cards: one per team minion, at most one selected; holding a finger on the
// battlefield summons the selected minion there every 0.1 s while it has summons left; a tap
// too short for the hold to look at it summons once where it landed.
#include <memory>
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

class ITouchArea;
class ManaSpenderView;
class TouchArea;

class ManaController : public engine::Behaviour, public IManaController {
  public:
    engine::Ref<engine::SceneObject> container;
    platform::PrefabRef viewTemplate;  // builds a ManaSpenderView
    engine::Ref<engine::SceneObject> verticalLayout;
    engine::Ref<TouchArea> touchArea;
    engine::Ref<combat_v2::MinionSpawnerBase> spawner;
    std::vector<ManaSpenderModel> viewModels;
    std::vector<IManaSpenderView*> manaSpenders;

    static ManaController* Instance() { return instance_.get(); }

    IManaSpenderView* Selected() const override { return selected_; }
    const std::vector<IManaSpenderView*>& Spenders() const override { return manaSpenders; }
    engine::Event<IManaSpenderView*, IManaSpenderView*>& SelectedChanged() override {
        return selectedChanged_;
    }
    // Selecting the current card again clears the selection.
    void Select(IManaSpenderView* selected) override;
    void SelectType(GeneratorType type);
    // Summons the selected card's minion at (x, y) when the card has a summon left.
    bool SpawnMinion(engine::Vec3 position);
    void SetupGrid();

    void OnCreate() override { instance_ = this; }
    void OnStart() override;
    void OnDestroy() override;

  private:
    void OnPointerDown(ITouchArea*, engine::ui::PointerEventData*);
    void OnPointerUp(ITouchArea*, engine::ui::PointerEventData*);
    void OnAutoBattleStateChanged();
    engine::Routine<> TouchRoutine();
    void StopTouch();

    static inline engine::Ref<ManaController> instance_;
    IManaSpenderView* selected_ = nullptr;
    engine::Event<IManaSpenderView*, IManaSpenderView*> selectedChanged_;
    engine::RoutineHandle touch_;
    bool touchLooked_ = false;  // the hold routine has looked at the finger at least once
    bool subscribed_ = false;
};

}  // namespace dusk::battle
