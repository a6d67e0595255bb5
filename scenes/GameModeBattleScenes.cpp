#include "scenes/GameModeBattleScenes.h"

#include <functional>
#include <string>

#include "battle/components/ConfirmationController.h"
#include "battle/flow/WaveProgressView.h"
#include "battle/flow/WavePupupTextView.h"
#include "battle/second_generation/EnemySpawner.h"
#include "battle/second_generation/WaveControllerV2.h"
#include "battle/units/EnemySpawnController.h"
#include "campaign/EndlessManager.h"
#include "campaign/endless/EndlessWaveController.h"
#include "campaign/tombs/TombsController.h"
#include "campaign/tombs/TombsDefeatView.h"
#include "campaign/tombs/TombsManager.h"
#include "campaign/tombs/TombsVictoryView.h"
#include "core/startup/SceneIndices.h"
#include "core/startup/SceneTransitioner.h"
#include "core/units/EnemyConfigsReference.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "inventory/InventoryManager.h"
#include "inventory/views/RewardView.h"
#include "scenes/CampaignBattleScene.h"
#include "scenes/EndlessScreens.h"
#include "scenes/QuestScreens.h"
#include "scenes/TombsScreen.h"
#include "ui/DialogLayout.h"
#include "ui/LayoutHelpers.h"

namespace dusk {

namespace {

// The endless battle's enemies: the first kingdom's records of every enemy type.
constexpr const char* kEndlessEnemyConfigs = "Campaign/K1Enemies_Normal";

// A button in the upper left corner, above the wave bar.
void AddBackButton(engine::SceneObject& canvas, std::function<void()> back) {
    engine::SceneObject& o = LayoutHelpers::Child(canvas, "Back", {0, 1}, {50, -120}, {90, 44});
    o.AddComponent<engine::ui::Image>().color = engine::Color::FromBytes(52, 34, 78);
    DialogLayout::AddLabel(LayoutHelpers::Child(o, "Caption", {0.5f, 0.5f}, {0, 0}, {90, 44}),
                           "Back", 20);
    o.AddComponent<engine::ui::Button>().onClick.AddLambda(std::move(back));
}

// The tomb's victory and defeat panels, back to the stage list of `tombs`.
TombsDefeatView& BuildTombPanels(CampaignBattleScene::Battlefield& field, TombsController& tombs) {
    engine::SceneObject& won = CampaignBattleScene::Panel(*field.canvas, "Victory", "");
    auto& victory = field.controllers->AddComponent<TombsVictoryView>();
    victory.view = won.parent();
    victory.popup = &tombs;
    victory.subtitle = &DialogLayout::AddLabel(
        LayoutHelpers::Child(won, "Subtitle", {0.5f, 1}, {0, -120}, {440, 40}), "", 24);
    engine::SceneObject& reward =
        LayoutHelpers::Child(won, "Reward", {0.5f, 0.5f}, {0, 20}, {150, 190});
    victory.rewardView =
        QuestScreens::BuildRewardView(reward, 0.8f).GetComponent<quest::RewardView>();
    victory.continueBtn = &DialogLayout::AddButton(won, "Continue", "Continue", 0);

    engine::SceneObject& lost = CampaignBattleScene::Panel(*field.canvas, "Defeat", "");
    auto& defeat = field.controllers->AddComponent<TombsDefeatView>();
    defeat.view = lost.parent();
    defeat.popup = &tombs;
    defeat.waveProgress = field.progress;
    defeat.backBtn = &DialogLayout::AddButton(lost, "Back", "Back", 0);
    defeat.retryBtn = &DialogLayout::AddButton(lost, "Retry", "Retry", 1);
    CampaignBattleScene::AddDefeatParts(lost, defeat);
    return defeat;
}

}  // namespace

void GameModeBattleScenes::Register() {
    engine::Scenes::Register(TombsManager::kTombBattleScene, "TombBattle", BuildTombBattle);
    engine::Scenes::Register(EndlessManager::kEndlessBattleScene, "EndlessBattle",
                             BuildEndlessBattle);
}

void GameModeBattleScenes::BuildTombBattle(engine::Scene& scene) {
    TombsManager* tombs = TombsManager::Instance();
    engine::ConfigAsset* context = tombs ? tombs->context.get() : nullptr;
    using Battlefield = CampaignBattleScene::Battlefield;
    // The tomb tokens are misc-bag currency: without an inventory of its own the scene would
    // count none, and its defeat panel and stage list would offer no retry or challenge.
    scene.CreateObject("InventoryManager").AddComponent<InventoryManager>();
    CampaignBattleScene::BuildBattlefield(scene, context, [&scene](Battlefield& field) {
        // The tombs summon with the second generation's cards and auto battle.
        field.secondGenerationSummoning = true;
        // Where the tomb's end panels lead.
        TombsController& screen = TombsScreen::Build(scene);
        TombsDefeatView& defeat = BuildTombPanels(field, screen);
        // The tomb's waves run on the second generation's controller and spawner, over the
        // field's spawn area and enemy container.
        auto& spawner = field.controllers->AddComponent<combat_v2::EnemySpawner>();
        spawner._templateProvider = field.spawner->_templateProvider;
        spawner.spawnArea = field.spawner->spawnArea;
        spawner.container = field.spawner->container;
        auto& waves = field.controllers->AddComponent<combat_v2::WaveControllerV2>();
        waves.popupText = field.banner;
        waves.progressView = field.progress;
        waves.spawner = &spawner;
        // Leaving a tomb asks first, then shows its stage list.
        AddBackButton(*field.canvas, [d = engine::Ref<TombsDefeatView>(&defeat)] {
            if (d) d->ExitToR();
        });
    });
}

void GameModeBattleScenes::BuildEndlessBattle(engine::Scene& scene) {
    EndlessManager* endless = EndlessManager::Instance();
    engine::ConfigAsset* context = endless ? endless->Context.get() : nullptr;
    using Battlefield = CampaignBattleScene::Battlefield;
    CampaignBattleScene::BuildBattlefield(scene, context, [endless](Battlefield& field) {
        auto& waves = field.controllers->AddComponent<EndlessWaveController>();
        if (endless) waves.Configuration = endless->Configuration;
        waves.EnemyConfiguration = {
            &engine::Resources::Load<EnemyConfigsReference>(kEndlessEnemyConfigs)};
        waves.Spawner = field.spawner;
        waves.PopupText = field.banner;
        waves.ProgressView = field.progress;
        EndlessScreens::BuildTheEnd(*field.canvas, *field.controllers, waves);
        // Leaving ends the run: the scene's own dialog asks first.
        AddBackButton(*field.canvas, [] {
            battle::ConfirmationController::ShowQuestion(
                "MainMenu", "ExitToMenu", "Yes", "No",
                [](bool yes) {
                    if (yes) SceneTransitioner::LoadScene(kMainScene, false);
                },
                true, "");
        });
    });
}

}  // namespace dusk
