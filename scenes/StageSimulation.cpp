#include "scenes/StageSimulation.h"
#include "battle/flow/CampaignBattleContextAsset.h"
#include "battle/units/BattleNecromancerController.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "battle/flow/AutoBattleController.h"
#include "battle/flow/BattleContext.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/StageScenario.h"
#include "battle/flow/WaveController.h"
#include "battle/second_generation/RespawnController.h"
#include "battle/units/BattleEnemyController.h"
#include "battle/units/BattleMinionController.h"
#include "campaign/CampaignManager.h"
#include "campaign/kingdoms/Kingdom.h"
#include "campaign/kingdoms/StageTaskPool.h"
#include "core/events/EventManager.h"
#include "core/startup/SceneIndices.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/fx/Camera.h"
#include "engine/ui/Canvas.h"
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
                                           double dt, double limit, bool withScreen) {
    battle::BattleManager::Context()->ReloadWaves(scenario.Waves());
    return Play(scenario, seed, dt, limit, withScreen);
}

namespace {
// Builds the stages on the calling thread at once: no frame passes, so a simulated stage starts
// on the same frame whether or not its kingdom was built before.
class InlineStagePool : public StageTaskPool {
  public:
    void Run(std::vector<Job> jobs, Done done) override {
        std::vector<Stage> stages;
        try {
            for (Job& job : jobs) stages.push_back(job());
        } catch (...) {
            done({}, std::current_exception());
            return;
        }
        done(std::move(stages), nullptr);
    }
};
}  // namespace

void StageSimulation::PopulateCampaign(int stageIndex) {
    if (stageIndex < 0) throw std::out_of_range(fmt::format("no campaign stage {}", stageIndex));
    CampaignManager& campaign = CampaignManager::Get();
    const auto built = [] { return CampaignManager::Kingdom().stages.size(); };
    if (built() == 0) {
        InlineStagePool pool;
        StageTaskPool::Set(&pool);
        struct Restore {
            ~Restore() { StageTaskPool::Set(nullptr); }
        } restore;
        campaign.Populate();
        if (built() == 0) throw std::runtime_error("the campaign's kingdom was not populated");
    }
    if (static_cast<size_t>(stageIndex) >= built())
        throw std::out_of_range(
            fmt::format("no campaign stage {} (the kingdom has {})", stageIndex, built()));
}

StageSimulationResult StageSimulation::RunStage(int stageIndex, const battle::StageScenario& team,
                                                uint64_t seed, double dt, double limit,
                                                bool withScreen) {
    PopulateCampaign(stageIndex);
    battle::BattleManager::Context()->SelectStage(stageIndex);
    return Play(team, seed, dt, limit, withScreen);
}

StageSimulationResult StageSimulation::Play(const battle::StageScenario& team, uint64_t seed,
                                            double dt, double limit, bool withScreen) {
    using namespace engine;
    Random::Seed(seed);
    StageSimulationResult result;
    battle::CampaignBattleContextAsset* context = battle::BattleManager::Context();
    // The necromancer and the Didozo come from the context's own bags, as a battle entry
    // builds them; the team is the scenario's.
    context->ReloadMinions();
    if (context->minions) context->minions->data = team.Team();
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
    // Respawn is declined: without its popup the first death of the necromancer loses.
    if (combat_v2::RespawnController* respawn = combat_v2::RespawnController::Instance())
        respawn->viewV2 = nullptr;
    if (!withScreen) {
        for (ui::Canvas* canvas : Engine::FindObjectsOfType<ui::Canvas>(true))
            canvas->SetEnabled(false);
        // Without a main camera the world's sprites are not drawn either.
        if (Camera* camera = Camera::main()) camera->object().tag = "Untagged";
    }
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
