#pragma once
// KingdomDifficultyProgressReference, KingdomDifficulty, Kingdom: one kingdom of the campaign
// with its five difficulties, their live progress and the stages built for play. The unlock
// and badge rules derive from the progress; the stages are rebuilt by populations that run
// their stage tasks on workers, of which the one started last is applied.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "campaign/kingdoms/KingdomIncome.h"
#include "campaign/kingdoms/Stage.h"
#include "campaign/kingdoms/StageDefinition.h"
#include "campaign/kingdoms/StageFactory.h"
#include "campaign/kingdoms/StageProgress.h"
#include "campaign/kingdoms/StageTaskPool.h"
#include "core/config/ReferenceData.h"
#include "core/units/EnemyBaseValuesReference.h"
#include "core/units/EnemyConfigsReference.h"
#include "core/units/EnemyFactoryReference.h"
#include "core/units/RankModifiersReference.h"
#include "economy/KingdomState.h"
#include "engine/Event.h"

namespace dusk {

using IKingdomFactoryDependencies = IStageFactoryDependencies;

class KingdomDifficultyProgressReference : public ReferenceData<KingdomDifficultyProgress> {};

class KingdomDifficulty {
  public:
    StageDifficulty difficulty = StageDifficulty::Normal;
    const EnemyConfigsReference* enemyConfigsReference = nullptr;
    KingdomDifficultyProgressReference* kingdomProgressReference = nullptr;

    KingdomDifficulty() = default;
    // Writes the kingdom id and difficulty into the progress and the campaign's enemies key
    // into the enemy reference.
    KingdomDifficulty(int32_t kingdomId, StageDifficulty difficulty, EnemyConfigsReference* enemies,
                      KingdomDifficultyProgressReference* progress);

    // The live progress; std::logic_error without a progress asset.
    KingdomDifficultyProgress& Progress() const;
    // Null without an enemy asset.
    const IUnitConfigProvider<EnemyType, EnemyConfig>* EnemyConfigs() const;
    // Copies the saved states and fits the claim flags to the own stage's chests (extra
    // dropped, missing false); the first stage becomes at least Unlocked.
    void LoadProgress(const KingdomDifficultyProgress& saved);
};

class Kingdom {
  public:
    static constexpr int kDifficulties = 5;

    int32_t kingdomId = 0;
    std::vector<Stage> stages;
    std::vector<KingdomDifficulty> difficulties;
    KingdomDefinition definition;
    engine::Event<> KingdomChanged;

    Kingdom();
    Kingdom(const Kingdom&) = delete;
    Kingdom& operator=(const Kingdom&) = delete;

    // std::invalid_argument on a difficulty listed twice.
    const std::map<StageDifficulty, KingdomDifficulty*>& DifficultiesLookup();
    bool Populating() const { return populateLock > 0; }
    // The stage count of the definition.
    int32_t StageCount() const;

    int32_t ClearedStages();
    int32_t ClearedDifficultyStages(StageDifficulty difficulty);
    // std::out_of_range for a difficulty the kingdom lacks.
    KingdomDifficultyProgress& Progress(StageDifficulty difficulty);
    const IUnitConfigProvider<EnemyType, EnemyConfig>* Enemies(StageDifficulty difficulty);
    // std::out_of_range for an index outside the progress.
    bool IsStageLocked(StageDifficulty difficulty, int32_t stageIndex);
    bool IsStageComplete(StageDifficulty difficulty, int32_t stageIndex);

    bool DifficultyUnlocked(StageDifficulty difficulty);
    StageDifficulty CurrentDifficulty();
    KingdomState State();
    int32_t UnlockedChestCount(StageDifficulty difficulty);
    void UpdateNotifications();
    bool ShouldNotify(StageDifficulty difficulty, bool placeholder, bool active) const;
    bool ShouldNotify() const;

    // Completes the stage and unlocks the next; raises KingdomChanged and STAGE_COMPLETED.
    // An error is logged as a warning and ends the steps. Saves nothing.
    void CompleteStage(StageDifficulty difficulty, int32_t index);
    void ResetProgress();
    // Forgets the cached cleared total (after progress was rewritten directly).
    void ResetCachedTotal() { _clearedStagesCache = -1; }
    // Populates when the built stage count differs from the definition's and none runs.
    Kingdom& Validate(const IKingdomFactoryDependencies& dependencies);
    // Copies the inputs now and builds every stage on the stage pool; when it finishes, the
    // stages are replaced unless a later population was started meanwhile. A failed task is
    // logged and keeps the previous stages.
    void Populate(const IKingdomFactoryDependencies& dependencies);

    KingdomIncome CurrentIncome() const;
    KingdomIncome NextIncome() const;

  private:
    void Apply(uint64_t population, std::vector<Stage> built, std::exception_ptr error);

    std::map<StageDifficulty, KingdomDifficulty*> _difficultiesLookup;
    size_t _lookupSize = 0;
    int32_t _clearedStagesCache = -1;
    int32_t populateLock = 0;
    uint64_t _populations = 0;
    std::map<StageDifficulty, bool> _notificationLookup;
    // Continuations hold it weakly: a kingdom gone before its population ends is left alone.
    std::shared_ptr<Kingdom*> _self;
};

}  // namespace dusk
