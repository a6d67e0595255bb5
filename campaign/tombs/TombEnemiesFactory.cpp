/*
 * Turns one configured tomb into its waves by wrapping it as a one-wave stage and running it
 * through a StageFactory that gets this object as its source of inputs.
 */
#include "campaign/tombs/TombEnemiesFactory.h"

#include <utility>

namespace dusk {

TombEnemiesFactory::TombEnemiesFactory(UnitConfigs<EnemyType, EnemyConfig> configs,
                                       UnitBaseValues<EnemyType, EnemyBase> values,
                                       dusk::RankModifiers ranks, double statGrowth)
    : configs_(std::move(configs)),
      values_(std::move(values)),
      ranks_(std::move(ranks)),
      growth_(statGrowth) {}

std::vector<Wave> TombEnemiesFactory::Waves(const TombDefinition& stage) const {
    if (!_cachedEnemyFactory) _cachedEnemyFactory = std::make_unique<StageFactory>(*this, 0);
    // A stage of one wave whose rules are the entries at their base values, uncapped.
    StageDefinition single;
    // Tomb levels count from 1, the index from 0: level 1 becomes index 0.
    single.index = stage.level - 1;
    single.waveCount = 1;
    // Taken by value, so the edits below leave the tomb's definition unchanged.
    for (EnemySpawnDetailDefinition entry : stage.enemies) {
        entry.waves.clear();
        entry.overrideCap = true;
        single.enemies.push_back(std::move(entry));
    }
    return _cachedEnemyFactory->Create(single).waves;
}

}  // namespace dusk
