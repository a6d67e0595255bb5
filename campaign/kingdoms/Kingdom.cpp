/*
 * Holds a kingdom's rules of progress: which stages and difficulties are open, which chests are
 * unclaimed and which difficulties deserve a badge. Each difficulty keeps its progress in a
 * referenced record, while the kingdom caches the cleared total, a lookup by difficulty and the
 * badge flags. Stages are built by background jobs, and their result is applied in one step that
 * refreshes the flags before raising the events. Code that changes stage states through the
 * kingdom must drop the cleared total first, as the unlock rules read it.
 */
#include "campaign/kingdoms/Kingdom.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "campaign/CampaignManager.h"
#include "campaign/kingdoms/CampaignDifficultySelector.h"
#include "core/events/EventManager.h"
#include "economy/IncomeSystem.h"
#include "engine/Log.h"

namespace dusk {

namespace {
constexpr auto kLast = StageDifficulty::Impossible;
int Number(StageDifficulty d) { return static_cast<int>(d); }
}  // namespace

KingdomDifficulty::KingdomDifficulty(int32_t kingdomId, StageDifficulty difficulty_,
                                     EnemyConfigsReference* enemies,
                                     KingdomDifficultyProgressReference* progress)
    : difficulty(difficulty_), enemyConfigsReference(enemies), kingdomProgressReference(progress) {
    // Both references are optional; those present are stamped with the kingdom and difficulty they
    // serve.
    if (enemies)
        enemies->remoteKey = CampaignManager::RemoteKeyDifficultyEnemies(kingdomId, difficulty);
    if (progress) {
        progress->data.kingdomID = kingdomId;
        progress->data.difficulty = difficulty;
    }
}

KingdomDifficultyProgress& KingdomDifficulty::Progress() const {
    // Progress is required by the time it is read, although the constructor accepts null.
    if (!kingdomProgressReference) throw std::logic_error("a difficulty without its progress");
    return kingdomProgressReference->data;
}

const IUnitConfigProvider<EnemyType, EnemyConfig>* KingdomDifficulty::EnemyConfigs() const {
    return enemyConfigsReference;
}

void KingdomDifficulty::LoadProgress(const KingdomDifficultyProgress& saved) {
    auto& own = Progress().progress;
    // Only stages present on both sides are copied: surplus saved stages are ignored, and stages
    // the save lacks keep their current state.
    const size_t n = std::min(own.size(), saved.progress.size());
    for (size_t i = 0; i < n; ++i) {
        own[i].state = saved.progress[i].state;
        const auto& flags = saved.progress[i].rewardsClaimed;
        // The number of flags follows the own record; with three own flags and a saved list of
        // just true, the result is true, false, false.
        for (size_t f = 0; f < own[i].rewardsClaimed.size(); ++f)
            own[i].rewardsClaimed[f] = f < flags.size() && flags[f];
    }
    // The first stage is not left locked, otherwise the difficulty would have no stage to begin
    // with.
    if (!own.empty() && own[0].state == StageState::Locked) own[0].state = StageState::Unlocked;
}

// A shared handle to this kingdom's address. Pending population callbacks hold it weakly and can
// tell from it whether the kingdom still exists.
Kingdom::Kingdom() : _self(std::make_shared<Kingdom*>(this)) {}

const std::map<StageDifficulty, KingdomDifficulty*>& Kingdom::DifficultiesLookup() {
    // Rebuilt when the number of difficulties changes. The values point into the difficulties
    // container.
    if (_lookupSize != difficulties.size() || _difficultiesLookup.empty()) {
        // Built aside, so a duplicate difficulty throws without disturbing the lookup in place.
        std::map<StageDifficulty, KingdomDifficulty*> next;
        for (KingdomDifficulty& d : difficulties)
            if (!next.emplace(d.difficulty, &d).second)
                throw std::invalid_argument("an item with the same key has already been added");
        _difficultiesLookup = std::move(next);
        _lookupSize = difficulties.size();
    }
    return _difficultiesLookup;
}

int32_t Kingdom::StageCount() const { return static_cast<int32_t>(definition.StageCount()); }

int32_t Kingdom::ClearedStages() {
    // A negative cache means the total has to be counted again.
    if (_clearedStagesCache >= 0) return _clearedStagesCache;
    int32_t sum = 0;
    for (const KingdomDifficulty& d : difficulties) sum += d.Progress().ClearedStages();
    _clearedStagesCache = sum;
    return sum;
}

int32_t Kingdom::ClearedDifficultyStages(StageDifficulty difficulty) {
    for (const KingdomDifficulty& d : difficulties)
        if (d.difficulty == difficulty) return d.Progress().ClearedStages();
    // An absent difficulty counts as zero here, whereas Progress and Enemies throw for it.
    return 0;
}

KingdomDifficultyProgress& Kingdom::Progress(StageDifficulty difficulty) {
    return DifficultiesLookup().at(difficulty)->Progress();
}

const IUnitConfigProvider<EnemyType, EnemyConfig>* Kingdom::Enemies(StageDifficulty difficulty) {
    return DifficultiesLookup().at(difficulty)->EnemyConfigs();
}

bool Kingdom::IsStageLocked(StageDifficulty difficulty, int32_t stageIndex) {
    return Progress(difficulty).progress.at(static_cast<size_t>(stageIndex)).state ==
           StageState::Locked;
}

bool Kingdom::IsStageComplete(StageDifficulty difficulty, int32_t stageIndex) {
    return Progress(difficulty).progress.at(static_cast<size_t>(stageIndex)).state ==
           StageState::Completed;
}

bool Kingdom::DifficultyUnlocked(StageDifficulty difficulty) {
    // Counts clears across all difficulties. With 10 stages, difficulty number 1 opens at 10
    // clears and number 2 at 20.
    return ClearedStages() >= Number(difficulty) * StageCount();
}

StageDifficulty Kingdom::CurrentDifficulty() {
    const int32_t n = StageCount();
    // Whole division: 14 clears of 10 stages give 1. A kingdom without stages skips the division,
    // and the result is capped at kLast either way.
    const int32_t reached = n > 0 ? ClearedStages() / n : 45;
    return static_cast<StageDifficulty>(std::min(reached, Number(kLast)));
}

KingdomState Kingdom::State() {
    // Climbs while the next difficulty is open, so number 0 needs no test. With 10 stages and 14
    // clears, 1 passes, 2 fails, and the state is difficulty 1 with its own clears.
    int d = 1;
    while (d < kDifficulties && DifficultyUnlocked(static_cast<StageDifficulty>(d))) ++d;
    const auto at = static_cast<StageDifficulty>(d - 1);
    return {at, ClearedDifficultyStages(at)};
}

int32_t Kingdom::UnlockedChestCount(StageDifficulty difficulty) {
    int32_t count = 0;
    // Only completed stages count, one for each unclaimed reward: flags true, false, false add 2.
    for (const StageProgress& p : Progress(difficulty).progress)
        if (p.state == StageState::Completed)
            count += static_cast<int32_t>(
                std::count(p.rewardsClaimed.begin(), p.rewardsClaimed.end(), false));
    return count;
}

void Kingdom::UpdateNotifications() {
    for (const KingdomDifficulty& d : difficulties) {
        const auto& progress = d.Progress().progress;
        // A difficulty is fresh when it is open but its first stage has not been completed yet.
        const bool fresh = !progress.empty() && progress[0].state == StageState::Unlocked &&
                           DifficultyUnlocked(d.difficulty);
        _notificationLookup[d.difficulty] = fresh || UnlockedChestCount(d.difficulty) > 0;
    }
}

bool Kingdom::ShouldNotify(StageDifficulty difficulty, bool placeholder, bool active) const {
    // The active entry speaks for the others, since it is the only one visible while the list is
    // collapsed; its own flag is left out.
    if (active)
        return std::any_of(_notificationLookup.begin(), _notificationLookup.end(),
                           [&](const auto& e) { return e.first != difficulty && e.second; });
    if (placeholder) return false;
    // A difficulty without a computed flag does not notify.
    auto it = _notificationLookup.find(difficulty);
    return it != _notificationLookup.end() && it->second;
}

bool Kingdom::ShouldNotify() const {
    return std::any_of(_notificationLookup.begin(), _notificationLookup.end(),
                       [](const auto& e) { return e.second; });
}

void Kingdom::CompleteStage(StageDifficulty difficulty, int32_t index) {
    // Dropped before anything else, because UpdateNotifications below reads the total through
    // DifficultyUnlocked.
    _clearedStagesCache = -1;
    try {
        auto& progress = Progress(difficulty).progress;
        // An index out of range throws here, a negative one too since the cast makes it huge; it
        // is logged below and no event is raised.
        progress.at(static_cast<size_t>(index)).state = StageState::Completed;
        // The last stage has no successor to open.
        if (static_cast<size_t>(index) + 1 < progress.size())
            progress[static_cast<size_t>(index) + 1].state = StageState::Unlocked;
        UpdateNotifications();
        if (KingdomChanged.HasSubscribers()) KingdomChanged();
        EventManager::ON_STAGE_COMPLETED(index);
    } catch (const std::exception& e) {
        engine::Log::Warning(e.what());
    }
}

void Kingdom::ResetProgress() {
    _clearedStagesCache = -1;
    for (const KingdomDifficulty& d : difficulties) d.Progress().ResetProgress();
    auto& normal = Progress(StageDifficulty::Normal).progress;
    // Reopens the start of the campaign after the reset.
    if (!normal.empty()) normal[0].state = StageState::Unlocked;
}

Kingdom& Kingdom::Validate(const IKingdomFactoryDependencies& dependencies) {
    // A mismatch in count is what marks the stages as not built. The lock keeps a second
    // population from starting while one is pending, and the call returns without waiting for the
    // stages.
    if (static_cast<int32_t>(stages.size()) != StageCount() && populateLock == 0)
        Populate(dependencies);
    return *this;
}

void Kingdom::Populate(const IKingdomFactoryDependencies& dependencies) {
    ++populateLock;
    // Numbers this run, so that Apply can tell a stale result: if run 1 finishes after run 2 has
    // started, its number no longer matches and its stages are dropped.
    const uint64_t population = ++_populations;
    // The factory owns a copy of the inputs as they are now.
    auto factory = std::make_shared<const StageFactory>(dependencies);
    std::vector<StageTaskPool::Job> jobs;
    for (StageDefinition& def : definition.Stages())
        jobs.emplace_back([factory, def = std::move(def)] { return factory->Create(def); });
    // The callback may come after the kingdom is destroyed; the weak handle then fails to lock and
    // nothing is applied.
    std::weak_ptr<Kingdom*> self = _self;
    StageTaskPool::Current().Run(
        std::move(jobs), [self, population](std::vector<Stage> built, std::exception_ptr error) {
            if (auto alive = self.lock()) (*alive)->Apply(population, std::move(built), error);
        });
}

void Kingdom::Apply(uint64_t population, std::vector<Stage> built, std::exception_ptr error) {
    // Released before any early return, so a failed population does not block the next Validate.
    --populateLock;
    if (error) {
        try {
            // Rethrown only to reach the message for the log; the existing stages stay in place.
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            engine::Log::Error("CampaignManager: kingdom {} was not populated: {}", kingdomId,
                               e.what());
        } catch (...) {
            engine::Log::Error("CampaignManager: kingdom {} was not populated", kingdomId);
        }
        return;
    }
    if (population != _populations) return;  // a later population is the one to apply
    // Puts the stages in index order whatever order the results arrive in; equal indices keep
    // their relative order.
    std::stable_sort(built.begin(), built.end(),
                     [](const Stage& a, const Stage& b) { return a.index < b.index; });
    stages = std::move(built);
    engine::Log::Info("CampaignManager: kingdom {} populated ({} stages)", kingdomId,
                      stages.size());
    // Comes before the events, whose subscribers read these flags through ShouldNotify.
    UpdateNotifications();
    if (KingdomChanged.HasSubscribers()) KingdomChanged();
    if (CampaignManager::KingdomChanged.HasSubscribers()) CampaignManager::KingdomChanged();
    if (CampaignManager::DifficultyChanged.HasSubscribers()) CampaignManager::DifficultyChanged();
    if (CampaignDifficultySelector::StateChanged.HasSubscribers())
        CampaignDifficultySelector::StateChanged();
}

KingdomIncome Kingdom::CurrentIncome() const {
    const IncomeSystem* income = IncomeSystem::Instance();
    // Without an income system the result is a default KingdomIncome.
    if (!income) return {};
    return KingdomIncome::FromRates(income->HearthsIncome(), income->SoulsIncome(),
                                    income->NetherIncome());
}

KingdomIncome Kingdom::NextIncome() const {
    const IncomeSystem* income = IncomeSystem::Instance();
    if (!income) return {};
    return KingdomIncome::FromRates(income->HearthsIncomeNextStage(),
                                    income->SoulsIncomeNextStage(),
                                    income->NetherIncomeNextStage());
}

}  // namespace dusk
