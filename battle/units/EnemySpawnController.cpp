/*
 * Places enemies on the field while the live total is below the cap. Every SpawnEnemy overload
 * ends in Spawn, which looks up the prefab for the type, instantiates it, announces the enemy and
 * hands the record to the unit's controller. The record is shared with LastSpawned, which lets a
 * caller recognise that enemy later.
 */
#include "battle/units/EnemySpawnController.h"

#include <string>

#include "battle/flow/BattleManager.h"
#include "battle/second_generation/EnemyTemplatesAsset.h"
#include "battle/second_generation/TemplateCatalogues.h"
#include "battle/units/BattleEnemyController.h"
#include "battle/units/EnemyCount.h"
#include "core/units/PositionProvider.h"
#include "engine/Prefabs.h"

namespace dusk::battle {

// Replaces whatever cap the field held each time the component is enabled.
void EnemySpawnController::OnEnable() { enemyCap = BattleManager::Settings().EnemySpawnCap; }

engine::Vec2 EnemySpawnController::RandomSpawnPosition() const {
    return misc::RandomPointIn(spawnArea.get());
}

bool EnemySpawnController::Spawn(std::shared_ptr<BattleEnemy> record, engine::Vec2 position,
                                 bool lootable, int32_t rarity) {
    // With a cap of 25, a total of 24 still spawns and 25 is refused. A refusal leaves LastSpawned
    // as it was, because the reset comes after this check.
    if (EnemyCount::Total() >= enemyCap) return false;
    lastSpawned_.reset();
    const std::string prefab = combat_v2::TemplatePrefab(_templateProvider, record->type, "enemy");
    if (prefab.empty()) {
        // Counted as spawned and dead at once, so the wave that asked does not wait for it.
        using Controller = BattleUnitController<BattleEnemy>;
        // Listeners of Died get a null sender here, since no unit was created.
        Controller::Died.Raise(nullptr,
                               UnitDeathArgs<BattleEnemy>(record, {position.x, position.y, 0}));
        return true;
    }
    engine::SceneObject& unit =
        engine::Prefabs::Instantiate(prefab, {position.x, position.y, 0}, 0, container.get());
    lastSpawned_ = record;
    // Raised before Setup, so listeners see the record while the controller is not yet set up. It
    // must also precede the move below, which empties the local pointer.
    if (Spawned.HasSubscribers()) Spawned.Raise(*record, position);
    if (auto* controller = unit.GetComponent<BattleEnemyController>()) {
        controller->Setup(std::move(record));
        if (lootable) controller->SetLootableEnemyVisuals(true, rarity);
    }
    return true;
}

bool EnemySpawnController::SpawnEnemy(const Enemy& enemy, engine::Vec2 position,
                                      bool isLootableEnemy, int32_t rarity) {
    return Spawn(std::make_shared<BattleEnemy>(enemy), position, isLootableEnemy, rarity);
}

bool EnemySpawnController::SpawnEnemy(const Enemy& enemy, bool isLootableEnemy, int32_t rarity) {
    return SpawnEnemy(enemy, RandomSpawnPosition(), isLootableEnemy, rarity);
}

bool EnemySpawnController::SpawnEnemy(const Enemy& enemy, engine::Vec2 position) {
    return SpawnEnemy(enemy, position, false, 0);
}

bool EnemySpawnController::SpawnEnemy(const Enemy& enemy) {
    return SpawnEnemy(enemy, RandomSpawnPosition(), false, 0);
}

bool EnemySpawnController::SpawnEnemy(const BattleEnemy& record, engine::Vec2 position) {
    // The unit gets its own copy, so changes made during the fight do not reach the caller's
    // record.
    return Spawn(std::make_shared<BattleEnemy>(record), position, false, 0);
}

bool EnemySpawnController::SpawnEnemy(const BattleEnemy& record) {
    return SpawnEnemy(record, RandomSpawnPosition());
}

}  // namespace dusk::battle
