#pragma once
// The enemy factory's inputs for building tombs: a copy of the configurations of one
// difficulty, the base values, the rank table and the growth, owned here so the tombs it
// builds never read an input that changes meanwhile. A tomb is one wave holding each enemy
// entry at its base level and base amount.
#include <memory>
#include <vector>

#include "battle/flow/EnemyFactory.h"
#include "battle/flow/Wave.h"
#include "campaign/kingdoms/StageFactory.h"
#include "campaign/tombs/TombDefinition.h"
#include "core/units/RankModifiers.h"
#include "core/units/UnitBaseValues.h"
#include "core/units/UnitConfigs.h"

namespace dusk {

class TombEnemiesFactory final : public IEnemyFactoryDependencies {
  public:
    TombEnemiesFactory(UnitConfigs<EnemyType, EnemyConfig> configs,
                       UnitBaseValues<EnemyType, EnemyBase> values, dusk::RankModifiers ranks,
                       double statGrowth);

    const IUnitConfigProvider<EnemyType, EnemyConfig>* Configs() const override {
        return &configs_;
    }
    const UnitBaseValues<EnemyType, EnemyBase>& Values() const override { return values_; }
    const dusk::RankModifiers& RankModifiers() const override { return ranks_; }
    double StatGrowth() const override { return growth_; }

    // Throws what the enemy factory throws (a type without base values).
    std::vector<Wave> Waves(const TombDefinition& stage) const;

  private:
    UnitConfigs<EnemyType, EnemyConfig> configs_;
    UnitBaseValues<EnemyType, EnemyBase> values_;
    dusk::RankModifiers ranks_;
    double growth_;
    // Made on the first build and reused by every tomb of this factory.
    mutable std::unique_ptr<StageFactory> _cachedEnemyFactory;
};

}  // namespace dusk
