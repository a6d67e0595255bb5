#pragma once
// A battle's waves written by hand (per wave: enemy type, level, rank, amount), for the debug
// console, the stage simulator and tests. Files live in assets/battle/scenarios/.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/flow/Wave.h"
#include "core/types/EnemyType.h"
#include "core/types/GeneratorType.h"
#include "inventory/Minion.h"
#include "platform/Record.h"

namespace dusk::battle {

struct ScenarioEnemy {
    EnemyType type = EnemyType::Infantry;
    int32_t level = 1;
    int32_t rank = 1;
    int32_t amount = 1;
};
DUSK_RECORD(ScenarioEnemy, "ScenarioEnemy", (), (type, level, rank, amount))
DUSK_JSON_ENUMS_BY_NAME(ScenarioEnemy, "type")

struct ScenarioWave {
    std::vector<ScenarioEnemy> enemies;
};
DUSK_RECORD(ScenarioWave, "ScenarioWave", (), (enemies))

// A team minion the scenario brings, for players whose own team is empty.
struct ScenarioMinion {
    GeneratorType type = GeneratorType::Zombie;
    int32_t rank = 1;
    int32_t level = 1;
};
DUSK_RECORD(ScenarioMinion, "ScenarioMinion", (), (type, rank, level))
DUSK_JSON_ENUMS_BY_NAME(ScenarioMinion, "type")

struct StageScenario {
    std::string name;
    std::vector<ScenarioWave> waves;
    std::vector<ScenarioMinion> team;

    // Throws platform::FormatError for a file that is not a scenario, std::runtime_error for
    // one that cannot be read.
    static StageScenario Load(const std::filesystem::path& file);
    // A relative name is looked up in the assets' scenario folder; ".json" may be left out.
    static std::filesystem::path Resolve(const std::string& name);
    // The enemy models, from the shipped base values and rank modifiers; an enemy kind
    // without base values throws.
    std::vector<Wave> Waves() const;
    // The team models, built by the battle manager.
    std::vector<Minion> Team() const;
};
DUSK_RECORD(StageScenario, "StageScenario", (), (name, waves, team))

}  // namespace dusk::battle
