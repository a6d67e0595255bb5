#pragma once
// A kingdom built by hand over stage definitions of the test's own, the game's enemy base
// values and rank table, and a stage pool that finishes its populations only when told.
#include <gtest/gtest.h>

#include <array>
#include <exception>
#include <memory>
#include <vector>

#include "campaign/CampaignManager.h"
#include "campaign/kingdoms/Kingdom.h"
#include "campaign/kingdoms/StageTaskPool.h"
#include "core/units/EnemyBaseValuesReference.h"
#include "core/units/EnemyConfigsReference.h"
#include "core/units/EnemyFactoryReference.h"
#include "core/units/RankModifiersReference.h"
#include "engine/Resources.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {

// Holds every population it is given until Finish(i) runs its jobs and its continuation.
class HeldStagePool : public StageTaskPool {
  public:
    struct Run_ {
        std::vector<Job> jobs;
        Done done;
        bool finished = false;
    };
    void Run(std::vector<Job> jobs, Done done) override {
        runs.push_back({std::move(jobs), std::move(done)});
    }
    void Finish(size_t i) {
        Run_& r = runs.at(i);
        ASSERT_FALSE(r.finished);
        r.finished = true;
        std::vector<Stage> stages;
        try {
            for (auto& job : r.jobs) stages.push_back(job());
        } catch (...) {
            r.done({}, std::current_exception());
            return;
        }
        r.done(std::move(stages), nullptr);
    }
    void FinishAll() {
        for (size_t i = 0; i < runs.size(); ++i)
            if (!runs[i].finished) Finish(i);
    }
    std::vector<Run_> runs;
};

// The game's enemy base values and rank table, with configs the test sets.
struct TestEnemyInputs : IStageFactoryDependencies {
    UnitConfigs<EnemyType, EnemyConfig> configs;
    const IUnitConfigProvider<EnemyType, EnemyConfig>* Configs() const override { return &configs; }
    const UnitBaseValues<EnemyType, EnemyBase>& Values() const override {
        return engine::Resources::Load<EnemyBaseValuesReference>("battle/EnemyBaseValues").Value();
    }
    const dusk::RankModifiers& RankModifiers() const override {
        return engine::Resources::Load<RankModifiersReference>("battle/RankModifiers").Value();
    }
    double StatGrowth() const override { return 1.01; }
};

inline StageDefinition Def(int32_t index, int32_t chests = 1, int32_t waves = 1) {
    StageDefinition d;
    d.title = "Stage " + std::to_string(index + 1);
    d.index = index;
    d.waveCount = waves;
    d.enemies = {EnemySpawnDetailDefinition{}};
    d.chests.assign(static_cast<size_t>(chests), 0);
    return d;
}

class KingdomTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        StageTaskPool::Set(&pool);
    }
    void TearDown() override {
        StageTaskPool::Set(nullptr);
        EngineTest::TearDown();
    }
    // A kingdom of `stages` stages of `chests` chests each, reset.
    void Build(int stages, int chests = 1) {
        std::vector<StageDefinition> defs;
        for (int i = 0; i < stages; ++i) defs.push_back(Def(i, chests));
        half.useRemote = false;
        half.data = defs;
        kingdom.definition.stageConfigs = {&half};
        for (int d = 0; d < Kingdom::kDifficulties; ++d) {
            kingdom.difficulties.emplace_back(0, static_cast<StageDifficulty>(d), nullptr,
                                              &progress[static_cast<size_t>(d)]);
            progress[static_cast<size_t>(d)].data.Validate(kingdom.definition);
        }
        kingdom.ResetProgress();
    }
    // Completes the first `count` stages of a difficulty.
    void Clear(StageDifficulty d, int count) {
        for (int i = 0; i < count; ++i) kingdom.CompleteStage(d, i);
    }
    StageState StateOf(StageDifficulty d, int i) {
        return kingdom.Progress(d).progress.at(static_cast<size_t>(i)).state;
    }

    HeldStagePool pool;
    TestEnemyInputs inputs;
    StagesReference half;
    std::array<KingdomDifficultyProgressReference, Kingdom::kDifficulties> progress;
    Kingdom kingdom;
};

}  // namespace dusk::test
