#include "battle/flow/StageScenario.h"
#include "battle/flow/EnemyFactory.h"
#include "core/units/UnitFactory.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "battle/flow/BattleManager.h"
#include "battle/flow/Enemy.h"
#include "core/units/EnemyBaseValuesReference.h"
#include "core/units/RankModifiersReference.h"
#include "engine/Resources.h"
#include "platform/Json.h"

namespace dusk::battle {

namespace {
struct ShippedEnemies : IEnemyFactoryDependencies {
    const EnemyBaseValuesReference* bases =
        &engine::Resources::Load<EnemyBaseValuesReference>("battle/EnemyBaseValues");
    const RankModifiersReference* ranks =
        &engine::Resources::Load<RankModifiersReference>("battle/EnemyRankModifiers");
    const IUnitConfigProvider<EnemyType, EnemyConfig>* Configs() const override { return nullptr; }
    const UnitBaseValues<EnemyType, EnemyBase>& Values() const override { return bases->Value(); }
    const dusk::RankModifiers& RankModifiers() const override { return ranks->Value(); }
    double StatGrowth() const override { return 1.01; }
};
}  // namespace

std::filesystem::path StageScenario::Resolve(const std::string& name) {
    std::filesystem::path p(name);
    if (p.is_absolute() || std::filesystem::exists(p)) return p;
    if (p.extension() != ".json") p += ".json";
    return engine::Resources::Root() / "battle" / "scenarios" / p;
}

StageScenario StageScenario::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read scenario " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    StageScenario scenario;
    platform::json::Read(text.str(), scenario);
    return scenario;
}

std::vector<Wave> StageScenario::Waves() const {
    ShippedEnemies deps;
    EnemyFactory factory(deps);
    std::vector<Wave> out;
    for (const ScenarioWave& w : waves) {
        Wave& wave = out.emplace_back();
        for (const ScenarioEnemy& e : w.enemies)
            wave.enemies.push_back(
                {e.amount, factory.Unit(EnemyDefinition(e.type, e.rank, e.level))});
    }
    return out;
}

std::vector<Minion> StageScenario::Team() const {
    std::vector<Minion> out;
    for (const ScenarioMinion& m : team)
        out.push_back(BattleManager::MinionData(m.type, m.rank, m.level));
    return out;
}

}  // namespace dusk::battle
