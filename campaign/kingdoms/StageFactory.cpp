/*
 * Builds playable stages from their definitions. The constructor copies the configs, base values,
 * rank modifiers, growth and enemy cap into one owned object, and the enemy factory is created
 * over that copy. Create then walks the waves and turns each matching enemy rule into a group with
 * a level and an amount.
 */
#include "campaign/kingdoms/StageFactory.h"

#include <algorithm>

#include "battle/flow/BattleManager.h"
#include "core/units/UnitBaseValuesReference.h"

namespace dusk {

struct StageFactory::Inputs final : IStageFactoryDependencies {
    bool hasConfigs = false;
    UnitConfigs<EnemyType, EnemyConfig> configs;
    UnitBaseValues<EnemyType, EnemyBase> values;
    dusk::RankModifiers ranks;
    double growth = 1.01;
    int32_t cap = 50;

    const IUnitConfigProvider<EnemyType, EnemyConfig>* Configs() const override {
        // Keeps a missing provider distinguishable from one that has no configs.
        return hasConfigs ? &configs : nullptr;
    }
    const UnitBaseValues<EnemyType, EnemyBase>& Values() const override { return values; }
    const dusk::RankModifiers& RankModifiers() const override { return ranks; }
    double StatGrowth() const override { return growth; }
};

namespace {
// The config of every enemy type the provider answers, as a list of its own.
UnitConfigs<EnemyType, EnemyConfig> CopyConfigs(
    const IUnitConfigProvider<EnemyType, EnemyConfig>& provider) {
    UnitConfigs<EnemyType, EnemyConfig> out;
    for (EnemyType t : EnumMembersAscending<EnemyType>())
        if (const EnemyConfig* c = provider.UnitConfig(t)) out.values.push_back(*c);
    return out;
}
}  // namespace

StageFactory::StageFactory(const IStageFactoryDependencies& dependencies, int32_t enemyCap) {
    auto inputs = std::make_shared<Inputs>();
    if (const auto* provider = dependencies.Configs()) {
        inputs->hasConfigs = true;
        inputs->configs = CopyConfigs(*provider);
    }
    inputs->values = dependencies.Values();
    inputs->values.OnAfterDeserialize();
    inputs->ranks = dependencies.RankModifiers();
    inputs->growth = dependencies.StatGrowth();
    inputs->cap = enemyCap;
    // Built over the heap object before the pointer is moved into the member; the move changes the
    // owner, not the address.
    _enemyFactory = std::make_unique<EnemyFactory>(*inputs);
    _inputs = std::move(inputs);
}

StageFactory::StageFactory(const IStageFactoryDependencies& dependencies)
    : StageFactory(dependencies, battle::BattleManager::Settings().DefaultEnemyCap) {}

int32_t StageFactory::DefaultEnemyCap() const { return _inputs->cap; }

Stage StageFactory::Create(const StageDefinition& definition) const {
    Stage stage{definition.index, definition.title, {}, definition.chests};
    for (int32_t w = 0; w < definition.waveCount; ++w) {
        Wave wave;
        const int32_t cap = DefaultEnemyCap();
        for (const EnemySpawnDetailDefinition& rule : definition.enemies) {
            // An empty wave list means the rule applies to every wave. Listed waves count from 1
            // while w counts from 0, hence w + 1.
            if (!rule.waves.empty() &&
                std::find(rule.waves.begin(), rule.waves.end(), w + 1) == rule.waves.end())
                continue;
            // Growth starts after the first wave: base level 10 with growth 2 gives 10, 12 and 14
            // in the first three waves.
            const int32_t level = rule.baseLevel + rule.levelGrowth * w;
            int32_t amount = rule.baseAmount + rule.amountGrowth * w;
            // With a cap of 50, an amount of 60 becomes 50 unless the rule overrides the cap.
            if (!rule.overrideCap) amount = std::min(cap, amount);
            wave.enemies.push_back(
                {amount, _enemyFactory->Unit(EnemyDefinition(rule.type, level))});
        }
        // A wave no rule matches is still added, empty, so positions in the list stay equal to
        // wave numbers minus one.
        stage.waves.push_back(std::move(wave));
    }
    return stage;
}

}  // namespace dusk
