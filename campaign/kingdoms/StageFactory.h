#pragma once
// Builds a playable stage from its definition. The factory owns a copy of every input taken
// when it is made (configs, base values, rank table, growth, cap), so the stage tasks it
// serves on worker threads never read state the main thread changes meanwhile.
#include <cstdint>
#include <memory>

#include "battle/flow/Enemy.h"
#include "battle/flow/EnemyFactory.h"
#include "campaign/kingdoms/Stage.h"
#include "campaign/kingdoms/StageDefinition.h"
#include "core/units/RankModifiers.h"
#include "core/units/UnitBaseValues.h"
#include "core/units/UnitConfigs.h"

namespace dusk {

using IStageFactoryDependencies = IEnemyFactoryDependencies;

class StageFactory {
  public:
    // Copies the dependencies' values now; `enemyCap` caps each spawn rule of a wave.
    StageFactory(const IStageFactoryDependencies& dependencies, int32_t enemyCap);
    // The cap from the battle settings.
    explicit StageFactory(const IStageFactoryDependencies& dependencies);

    // Safe from several threads at once. Throws what the enemy factory throws (a type without
    // base values).
    Stage Create(const StageDefinition& definition) const;
    int32_t DefaultEnemyCap() const;

  private:
    struct Inputs;
    std::shared_ptr<const Inputs> _inputs;
    std::unique_ptr<EnemyFactory> _enemyFactory;
};

}  // namespace dusk
