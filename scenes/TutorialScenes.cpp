#include "scenes/TutorialScenes.h"

#include "battle/flow/BattleManager.h"
#include "core/startup/SceneIndices.h"
#include "core/startup/SceneTransitioner.h"
#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "scenes/CampaignBattleScene.h"

namespace dusk {

namespace {

// The first battle's stand-in win: a moment after it begins the stage is won and the player
// goes on to the main scene, a returning player from then on.
class TutorialBattleStandIn : public engine::Behaviour {
  public:
    static constexpr double kBattleSeconds = 2;
    void OnStart() override {
        Behaviour::OnStart();
        StartRoutine(Battle());
    }

  private:
    engine::Routine<> Battle() {
        co_await engine::Seconds(kBattleSeconds);
        engine::Log::Info("<color=green>TutorialManager: the tutorial battle is won</color>");
        battle::BattleManager::Victory();
        SceneTransitioner::LoadScene(kMainScene, false);
    }
};

// Where the scene's tutorial controller and views go.
engine::SceneObject& AddTutorialRoot(engine::Scene& scene) {
    return scene.CreateObject("Tutorial");
}

}  // namespace

void TutorialScenes::Register() {
    static_assert(kFirstBattleScene == SceneTransitioner::TUTORIAL_SCENE_INDEX);
    engine::Scenes::Register(kFirstBattleScene, "Tutorial", BuildFirstBattle);
    engine::Scenes::Register(kSecondBattleScene, "Tutorial2", BuildSecondBattle);
}

void TutorialScenes::BuildFirstBattle(engine::Scene& scene) {
    CampaignBattleScene::Build(scene);
    AddTutorialRoot(scene).AddComponent<TutorialBattleStandIn>();
}

void TutorialScenes::BuildSecondBattle(engine::Scene& scene) {
    CampaignBattleScene::Build(scene);
    AddTutorialRoot(scene);
}

}  // namespace dusk
