/*
 * Plays a campaign battle without a player, one fixed time step after another, and folds what
 * happens into a hash by which two runs can be compared. Run and RunStage differ in how they enter
 * the battle; both pass that step to Play, which seeds the random generator, turns auto battle on
 * and lets a BattleRecorder drive the engine until the end. The recorder listens to the battle's
 * shared events from its construction, but its frame count starts when the scene's builder calls
 * Begin. Play's local guards put the scene builder, the stage pool and the draw-list flag back
 * when it returns or throws.
 */
#include "scenes/StageSimulation.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "abilities/framework/AbilityCasts.h"
#include "abilities/framework/AbilitySystem.h"
#include "battle/components/TargetableComponent.h"
#include "battle/flow/AutoBattleController.h"
#include "battle/flow/BattleContext.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/CampaignBattleContextAsset.h"
#include "battle/flow/StageScenario.h"
#include "battle/flow/WaveController.h"
#include "battle/second_generation/RespawnController.h"
#include "battle/units/BattleEnemyController.h"
#include "battle/units/BattleMinionController.h"
#include "battle/units/BattleNecromancerController.h"
#include "battle/units/EnemySpawnController.h"
#include "campaign/CampaignManager.h"
#include "campaign/kingdoms/Kingdom.h"
#include "campaign/kingdoms/StageTaskPool.h"
#include "core/events/EventManager.h"
#include "core/startup/SceneIndices.h"
#include "core/startup/SceneTransitioner.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "platform/Preferences.h"
#include "scenes/CampaignBattleScene.h"

namespace dusk {

// --- the record ---------------------------------------------------------------------------

namespace {
// Subscribes the handler and returns the call that unsubscribes it. That call holds the event by
// reference, so the event has to outlive it; the constructor passes events that belong to classes,
// not to units of one battle.
template <class E, class F>
std::function<void()> Attach(E& event, F&& handler) {
    const auto id = event.AddLambda(std::forward<F>(handler));
    return [&event, id] { event.Remove(id); };
}
}  // namespace

// Each handler turns an event into one line that begins with the frame, then hands it to Note. The
// handlers hold `this`, so the recorder must stay at one address while they are attached. Changing
// the wording or number format of a line changes the hash of the same battle.
BattleRecorder::BattleRecorder() {
    using namespace battle;
    // Amounts to a millionth, so a change in any hit changes the hash.
    detach_.push_back(Attach(BattleUnitController<BattleEnemy>::Died,
                             [this](auto*, const UnitDeathArgs<BattleEnemy>& e) {
                                 // The type goes in as its number, so reordering the enum's values
                                 // would change the hash too.
                                 Note(fmt::format("{} enemy died {}", Frame(),
                                                  static_cast<int>(e.UnitData->type)));
                             }));
    detach_.push_back(Attach(BattleUnitController<BattleMinion>::Died,
                             [this](auto*, const UnitDeathArgs<BattleMinion>& e) {
                                 Note(fmt::format("{} minion died {}", Frame(),
                                                  static_cast<int>(e.UnitData->type)));
                             }));
    detach_.push_back(
        Attach(EventManager::MINION_SPAWNED, [this](const EventSender&, BattleMinion& m) {
            Note(fmt::format("{} minion spawned {}", Frame(), static_cast<int>(m.type)));
        }));
    detach_.push_back(
        Attach(EnemySpawnController::Spawned, [this](const BattleEnemy& e, engine::Vec2 at) {
            // Positions are kept to four decimals: an x of 1.23456 is noted as 1.2346, and a
            // smaller difference leaves the line as it was.
            Note(fmt::format("{} enemy spawned {} at {:.4f} {:.4f}", Frame(),
                             static_cast<int>(e.type), at.x, at.y));
        }));
    detach_.push_back(Attach(TargetableComponent::AnyTookDamage, [this](TargetableComponent* t,
                                                                        const TakeDamageInfo& i) {
        // Any target that is not a minion is written as an enemy; the name of the unit's root
        // object tells such targets apart.
        const char* side = t->selfType == LookUpType::Minions ? "minion" : "enemy";
        // The two flags bring their own leading space, so a plain hit leaves nothing after the
        // damage's type. A critical hit of 12.5 reads "took 12.500000 from", then the type, then "
        // crit".
        Note(fmt::format("{} {} {} took {:.6f} from {}{}{}", Frame(), side,
                         TargetableComponent::UnitRoot(t->object()).name, i.damage, i.type,
                         i.isCritical ? " crit" : "", i.isHealing ? " heal" : ""));
    }));
    detach_.push_back(Attach(AbilityCasts::Any, [this](AbilitySystem* s, std::string_view ability) {
        Note(fmt::format("{} {} cast {}", Frame(), TargetableComponent::UnitRoot(s->object()).name,
                         ability));
    }));
    detach_.push_back(Attach(BattleNecromancerController::NecromancerHit,
                             [this](BattleNecromancerController*, double healthLeft) {
                                 Note(fmt::format("{} necromancer at {:.6f}", Frame(), healthLeft));
                             }));
}

// Runs the stored removals, including the one Begin adds for the lost battle. Without them the
// events would still call into a destroyed recorder.
BattleRecorder::~BattleRecorder() {
    for (auto& d : detach_) d();
}

// Called from the scene's builder before anything of the scene is built, so whatever the build
// itself causes already counts from the new start. The hash and the kept lines are not cleared.
void BattleRecorder::Begin() {
    begun_ = true;
    start_ = engine::Time::frameCount();
    lost_ = false;
    wave_ = 0;
    // With no context there is nothing to report a defeat, and Follow then ends on victory or at
    // the limit.
    if (battle::CampaignBattleContextAsset* context = battle::BattleManager::Context()) {
        const auto id =
            context->OnCombatLost().AddLambda([this](battle::IBattleContext*) { lost_ = true; });
        detach_.push_back([context, id] { context->OnCombatLost().Remove(id); });
    }
}

// A battle begun at engine frame 300 notes an event of engine frame 420 as frame 120, so the
// frames that passed before the battle do not reach the hash.
uint64_t BattleRecorder::Frame() const { return engine::Time::frameCount() - start_; }

// Takes the line byte by byte, first the exclusive or and then the multiplication; the product
// wraps at 64 bits, as unsigned arithmetic allows. Reading the bytes as unsigned keeps those above
// 127 from being sign-extended into the upper bits.
void BattleRecorder::Note(const std::string& line) {
    if (keepLines) lines.push_back(line);
    for (unsigned char c : line) {
        hash_ ^= c;
        hash_ *= 1099511628211ull;
    }
    // The line's end is hashed as well, so "ab" followed by "c" differs from "a" followed by "bc".
    hash_ ^= '\n';
    hash_ *= 1099511628211ull;
}

// The wave is polled, so its line comes after the other events of the same frame. Wave 0 is never
// noted as a start, because the count begins there.
void BattleRecorder::AfterFrame() {
    if (!begun_) return;
    if (battle::WaveController::Wave() != wave_) {
        wave_ = battle::WaveController::Wave();
        Note(fmt::format("{} wave {}", Frame(), wave_));
    }
}

// Until Begin has run, a wave controller that already exists does not count as a victory.
bool BattleRecorder::Won() const {
    const battle::WaveController* waves = battle::WaveController::Instance();
    return begun_ && waves && waves->VictoryRequested();
}

// Victory is asked first, so a battle both won and lost in one frame counts as won. Whatever is
// neither, even a battle that never began, is reported as the time limit.
StageSimulationResult BattleRecorder::Result(double time) const {
    StageSimulationResult r;
    r.outcome = Won() ? "victory" : Lost() ? "defeat" : "time limit";
    r.wave = battle::WaveController::Wave();
    r.time = time;
    r.hash = hash_;
    r.frames = begun_ ? Frame() : 0;
    return r;
}

// The limit is tested before a frame, so the last one may pass it: with a step of 0.5 and a limit
// of 1.2, three frames run and the time is 1.5. A limit of zero plays none. The step must be
// positive, or the limit is never reached. AfterFrame comes before the end is tested, so a wave
// that starts in the last frame is still in the hash.
StageSimulationResult BattleRecorder::Follow(double dt, double limit) {
    double elapsed = 0;
    while (elapsed < limit) {
        engine::Engine::Get().Frame(dt);
        elapsed += dt;
        AfterFrame();
        if (Won() || Lost()) break;
    }
    return Result(elapsed);
}

// --- the simulation -----------------------------------------------------------------------

StageSimulation::SeededScene StageSimulation::SeedBattleScene(uint64_t seed,
                                                              std::function<void()> onBuild) {
    // The registered builder keeps `onBuild`, so whatever that captures must live until the guard
    // is gone.
    engine::Scenes::Register(kCampaignBattleScene, "CampaignBattle",
                             [seed, onBuild = std::move(onBuild)](engine::Scene& scene) {
                                 engine::Random::Seed(seed);
                                 if (onBuild) onBuild();
                                 CampaignBattleScene::Build(scene);
                             });
    // The guard is constructed directly in the caller's variable, so its destructor does not run
    // here; a caller that drops the result undoes the registration at once.
    return {};
}

// Registers the game's own builder, not the one that was there before, so an inner guard's end
// also ends the seeding of an outer one.
StageSimulation::SeededScene::~SeededScene() {
    engine::Scenes::Register(kCampaignBattleScene, "CampaignBattle", CampaignBattleScene::Build);
}

void StageSimulation::LoadBattleSceneUnlessLoading() {
    if (SceneTransitioner::Instance()) return;
    engine::Scenes::Load(kCampaignBattleScene);
}

StageSimulationResult StageSimulation::Run(const battle::StageScenario& scenario, uint64_t seed,
                                           double dt, double limit, bool withScreen) {
    return Play(
        [&scenario] {
            // As the console's scenario road: the waves of the file, the team the game brings
            // or the scenario's.
            battle::CampaignBattleContextAsset* context = battle::BattleManager::Context();
            // A context must exist by now. Its minions may be missing, and then the scenario's
            // team is not applied.
            context->ReloadWaves(scenario.Waves());
            context->ReloadMinions();
            if (context->minions) context->minions->data = scenario.Team();
            LoadBattleSceneUnlessLoading();
        },
        seed, dt, limit, withScreen);
}

namespace {
// Builds the stages on the calling thread at once: no frame passes, so a simulated stage starts
// on the same frame whether or not its kingdom was built before.
class InlineStagePool : public StageTaskPool {
  public:
    // Runs the jobs in their order and calls `done` before returning. When a job throws, the
    // stages built so far are dropped and `done` gets an empty list with the exception. The
    // successful call stands outside the try block, so an exception from `done` itself does not
    // call it a second time.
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

// The inline pool while it lives, then the one before it. In a simulated battle only its views
// ask for the kingdom, and nothing else the simulator does needs the worker threads: building
// the kingdom at once spares starting them (and their thread-local blocks).
class InlineStages {
  public:
    // `was_` is initialised before this body runs, so it holds the earlier pool and not this one.
    // Copies are deleted because the pool is registered by its address.
    InlineStages() { StageTaskPool::Set(&pool_); }
    ~InlineStages() { StageTaskPool::Set(was_); }
    InlineStages(const InlineStages&) = delete;
    InlineStages& operator=(const InlineStages&) = delete;

  private:
    InlineStagePool pool_;
    StageTaskPool* was_ = &StageTaskPool::Current();
};
}  // namespace

void StageSimulation::PopulateCampaign(int stageIndex) {
    if (stageIndex < 0) throw std::out_of_range(fmt::format("no campaign stage {}", stageIndex));
    // Loading the campaign already asks for its kingdom.
    const InlineStages inlineStages;
    // The guard above has to be in place first: the stages are then built by the time Populate
    // returns, and the count can be checked straight after it.
    CampaignManager& campaign = CampaignManager::Get();
    const auto built = [] { return CampaignManager::Kingdom().stages.size(); };
    if (built() == 0) {
        campaign.Populate();
        if (built() == 0) throw std::runtime_error("the campaign's kingdom was not populated");
    }
    // A kingdom of 30 stages accepts 0 to 29. Negative indices were refused at the top, so the
    // cast cannot turn one into a huge number.
    if (static_cast<size_t>(stageIndex) >= built())
        throw std::out_of_range(
            fmt::format("no campaign stage {} (the kingdom has {})", stageIndex, built()));
}

StageSimulationResult StageSimulation::RunStage(int stageIndex, const battle::StageScenario& team,
                                                uint64_t seed, double dt, double limit,
                                                bool withScreen) {
    // Done before Play, so a bad index throws before the preference, the scene's builder or the
    // canvases are touched.
    PopulateCampaign(stageIndex);
    return Play(
        [stageIndex, &team] {
            battle::BattleManager::EnterCampaign(stageIndex);
            // As the console's stage road: a team the game's bags do not bring is borrowed.
            battle::CampaignBattleContextAsset* context = battle::BattleManager::Context();
            // Asked after the stage is entered. When the context already has minions, the `team`
            // argument goes unused.
            if (context->Minions().empty() && context->minions)
                context->minions->data = team.Team();
            LoadBattleSceneUnlessLoading();
        },
        seed, dt, limit, withScreen);
}

StageSimulationResult StageSimulation::Play(const std::function<void()>& enter, uint64_t seed,
                                            double dt, double limit, bool withScreen) {
    using namespace engine;
    // The scene's builder seeds again; this first seed covers whatever `enter` draws before the
    // scene is built.
    Random::Seed(seed);
    const InlineStages inlineStages;
    platform::Preferences::SetInt(battle::AutoBattleController::kPreferenceKey, 1);
    BattleRecorder record;
    // The builder refers to `record`, so `record` is declared first: locals are destroyed in
    // reverse order, and the builder is taken out before the recorder dies.
    const SeededScene seeded = SeedBattleScene(seed, [&record] { record.Begin(); });
    enter();
    // Respawn is declined: without its popup the first death of the necromancer loses.
    if (combat_v2::RespawnController* respawn = combat_v2::RespawnController::Instance())
        respawn->viewV2 = nullptr;
    // The main camera stays: the units' depth follows its height, and their reach is measured
    // with that depth, so the battle without it would be another one.
    if (!withScreen)
        for (ui::Canvas* canvas : Engine::FindObjectsOfType<ui::Canvas>(true))
            canvas->SetEnabled(false);
    // Nothing shows a simulated stage: no draw list is built while it plays.
    struct Shown {
        // Reads the flag before it is changed below, so the destructor can put it back even when a
        // frame throws.
        bool was = DrawList::wanted();
        ~Shown() { DrawList::SetWanted(was); }
    } shown;
    if (!withScreen) DrawList::SetWanted(false);
    return record.Follow(dt, limit);
}

}  // namespace dusk
