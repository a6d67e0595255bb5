#include "scenes/StageSimulation.h"
#include "battle/flow/CampaignBattleContextAsset.h"
#include "battle/units/BattleNecromancerController.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "battle/flow/AutoBattleController.h"
#include "battle/flow/BattleContext.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/StageScenario.h"
#include "battle/flow/WaveController.h"
#include "battle/units/BattleEnemyController.h"
#include "battle/units/BattleMinionController.h"
#include "core/events/EventManager.h"
#include "core/startup/SceneIndices.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "platform/Preferences.h"

namespace dusk {

namespace {
// FNV-1a over the event lines.
struct EventLog {
    uint64_t hash = 1469598103934665603ull;
    void Note(const std::string& line) {
        for (unsigned char c : line) {
            hash ^= c;
            hash *= 1099511628211ull;
        }
        hash ^= '\n';
        hash *= 1099511628211ull;
    }
};
}  // namespace

StageSimulationResult StageSimulation::Run(const battle::StageScenario& scenario, uint64_t seed,
                                           double dt, double limit) {
    using namespace engine;
    Random::Seed(seed);
    StageSimulationResult result;
    battle::CampaignBattleContextAsset* context = battle::BattleManager::Context();
    context->ReloadWaves(scenario.Waves());
    if (context->minions) context->minions->data = scenario.Team();
    platform::Preferences::SetInt(battle::AutoBattleController::kPreferenceKey, 1);

    EventLog log;
    bool lost = false;
    const uint64_t start = Time::frameCount();
    const auto frame = [start] { return Time::frameCount() - start; };
    // Every handler reads this call's locals: each is removed before it returns.
    const auto onLost =
        context->OnCombatLost().AddLambda([&](battle::IBattleContext*) { lost = true; });
    const auto onEnemyDied = battle::BattleUnitController<battle::BattleEnemy>::Died.AddLambda(
        [&](auto*, const battle::UnitDeathArgs<battle::BattleEnemy>& e) {
            log.Note(fmt::format("{} enemy died {}", frame(), static_cast<int>(e.UnitData->type)));
        });
    const auto onMinionDied = battle::BattleUnitController<battle::BattleMinion>::Died.AddLambda(
        [&](auto*, const battle::UnitDeathArgs<battle::BattleMinion>& e) {
            log.Note(fmt::format("{} minion died {}", frame(), static_cast<int>(e.UnitData->type)));
        });
    const auto onSpawned =
        EventManager::MINION_SPAWNED.AddLambda([&](const EventSender&, battle::BattleMinion& m) {
            log.Note(fmt::format("{} minion spawned {}", frame(), static_cast<int>(m.type)));
        });
    const auto onEnemyHit = battle::BattleEnemyController::TakeDamage.AddLambda(
        [&](battle::BattleEnemyController* c, double damage) {
            const int type = c && c->InitialData() ? static_cast<int>(c->InitialData()->type) : -1;
            log.Note(fmt::format("{} enemy {} took {}", frame(), type, std::llround(damage)));
        });
    const auto onNecromancerHit = battle::BattleNecromancerController::NecromancerHit.AddLambda(
        [&](battle::BattleNecromancerController*, double damage) {
            log.Note(fmt::format("{} necromancer took {}", frame(), std::llround(damage)));
        });

    Scenes::Load(kCampaignBattleScene);
    int wave = 0;
    result.outcome = "time limit";
    double elapsed = 0;
    while (elapsed < limit) {
        Engine::Get().Frame(dt);
        elapsed += dt;
        if (battle::WaveController::Wave() != wave) {
            wave = battle::WaveController::Wave();
            log.Note(fmt::format("{} wave {}", frame(), wave));
        }
        const battle::WaveController* waves = battle::WaveController::Instance();
        if (waves && waves->VictoryRequested()) {
            result.outcome = "victory";
            break;
        }
        if (lost) {
            result.outcome = "defeat";
            break;
        }
    }
    context->OnCombatLost().Remove(onLost);
    battle::BattleUnitController<battle::BattleEnemy>::Died.Remove(onEnemyDied);
    battle::BattleUnitController<battle::BattleMinion>::Died.Remove(onMinionDied);
    EventManager::MINION_SPAWNED.Remove(onSpawned);
    battle::BattleEnemyController::TakeDamage.Remove(onEnemyHit);
    battle::BattleNecromancerController::NecromancerHit.Remove(onNecromancerHit);
    result.wave = battle::WaveController::Wave();
    result.time = elapsed;
    result.hash = log.hash;
    result.frames = frame();
    return result;
}

}  // namespace dusk
