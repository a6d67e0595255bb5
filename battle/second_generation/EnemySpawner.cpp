/*
 * Turns an enemy model into a scene unit: builds a shared record, looks up a prefab for its type,
 * instantiates that under the container and hands the record to the unit's controller. Without a
 * prefab it raises the death event in place of creating a unit.
 */
#include "battle/second_generation/EnemySpawner.h"

#include <memory>
#include <string>

#include "battle/second_generation/EnemyTemplatesAsset.h"
#include "battle/second_generation/TemplateCatalogues.h"
#include "battle/units/BattleEnemy.h"
#include "battle/units/BattleEnemyController.h"
#include "core/units/PositionProvider.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"

namespace dusk::combat_v2 {

engine::Vec2 EnemySpawner::RandomSpawnPosition() const {
    return battle::misc::RandomPointIn(spawnArea.get());
}

void EnemySpawner::SpawnEnemy(const Enemy& enemy) { SpawnEnemy(enemy, RandomSpawnPosition()); }

void EnemySpawner::SpawnEnemy(const Enemy& enemy, engine::Vec2 position) {
    // Built before the lookup because both outcomes need it, the controller's Setup as well as the
    // death event.
    auto record = std::make_shared<battle::BattleEnemy>(enemy);
    const std::string prefab = TemplatePrefab(_templateProvider, record->type, "enemy");
    if (prefab.empty()) {
        // The sender is null because no controller was made; listeners get the record and the
        // intended position from the arguments.
        battle::BattleUnitController<battle::BattleEnemy>::Died.Raise(
            nullptr,
            battle::UnitDeathArgs<battle::BattleEnemy>(record, {position.x, position.y, 0}));
        return;
    }
    engine::SceneObject& unit =
        engine::Prefabs::Instantiate(prefab, {position.x, position.y, 0}, 0, container.get());
    if (auto* c = unit.GetComponent<battle::BattleEnemyController>()) c->Setup(record);
}

}  // namespace dusk::combat_v2
