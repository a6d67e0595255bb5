#include "battle/units/BattleEnemyController.h"

#include "battle/flow/BattleManager.h"
#include "battle/second_generation/TemplateCatalogues.h"
#include "battle/units/UnitCount.h"
#include "core/EventManager.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Random.h"
#include "engine/physics/Collider.h"

namespace dusk::battle {

void BattleEnemyController::OnCreate() {
    BattleUnitController::OnCreate();
    if (!abilitySystem) abilitySystem = object().GetComponentInChildren<AbilitySystem>();
    if (!_statusEffects) _statusEffects = object().GetComponentInChildren<StatusEffectsComponent>();
}

void BattleEnemyController::StartUnit() {
    if (!_data) return;
    BattleUnitController::StartUnit();
    if (AbilitySystem* a = abilitySystem.get()) a->Control(_data, health.get());
    if (StatusEffectsComponent* s = _statusEffects.get()) s->Control(_data, health.get());
}

void BattleEnemyController::OnEnable() {
    BattleUnitController::OnEnable();
    countedType_ = _data ? _data->type : EnemyType::Infantry;
    EnemyCount::Add(countedType_);
    counted_ = true;
    if (TargetableComponent* h = health.get())
        h->OnTakeDamage().Add(this, &BattleEnemyController::OnTakeDamage);
}

void BattleEnemyController::OnDisable() {
    BattleUnitController::OnDisable();
    if (counted_) EnemyCount::Remove(countedType_);
    counted_ = false;
    if (TargetableComponent* h = health.get())
        h->OnTakeDamage().Remove(this, &BattleEnemyController::OnTakeDamage);
}

bool BattleEnemyController::ShouldStand() const {
    if (BattleUnitController::ShouldStand()) return true;
    const AbilitySystem* a = abilitySystem.get();
    return a && (a->InRange() || a->IsChanneling());
}

void BattleEnemyController::OnTakeDamage(ITargetable* /*sender*/, const TakeDamageInfo& e) {
    if (TakeDamage.HasSubscribers()) TakeDamage.Raise(this, e.damage);
}

void BattleEnemyController::OnDeath() {
    if (_data) EventManager::ON_ENEMY_KILLED(*_data);
    BattleUnitController::OnDeath();
}

void BattleEnemyController::SetLootableEnemyVisuals(bool lootable, int32_t rarity) {
    lootableEnemyRarity = rarity;
    isLootableEnemy = lootable;
}

void EnemySpawnController::OnEnable() { enemyCap = BattleManager::Settings().EnemySpawnCap; }

engine::Vec2 EnemySpawnController::RandomSpawnPosition() const {
    const engine::Collider* area = spawnArea.get();
    if (!area) return {};
    const auto b = area->bounds();
    return {engine::Random::Range(b.min.x, b.max.x), engine::Random::Range(b.min.y, b.max.y)};
}

bool EnemySpawnController::Spawn(std::shared_ptr<BattleEnemy> record, engine::Vec2 position,
                                 bool lootable, int32_t rarity) {
    if (EnemyCount::Total() >= enemyCap) return false;
    std::string prefab;
    try {
        if (!_templateProvider) throw std::invalid_argument("the spawner has no enemy catalogue");
        prefab = _templateProvider->Template(record->type);
        if (!engine::Prefabs::Exists(prefab))
            throw std::invalid_argument("no prefab named \"" + prefab + "\"");
    } catch (const std::exception& e) {
        // Counted as spawned and dead at once, so the wave that asked does not wait for it.
        engine::Log::Error("enemy spawn skipped: {}", e.what());
        using Controller = BattleUnitController<BattleEnemy>;
        Controller::Died.Raise(nullptr,
                               UnitDeathArgs<BattleEnemy>(record, {position.x, position.y, 0}));
        return true;
    }
    engine::SceneObject& unit =
        engine::Prefabs::Instantiate(prefab, {position.x, position.y, 0}, 0, container.get());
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
    return Spawn(std::make_shared<BattleEnemy>(record), position, false, 0);
}
bool EnemySpawnController::SpawnEnemy(const BattleEnemy& record) {
    return SpawnEnemy(record, RandomSpawnPosition());
}

}  // namespace dusk::battle
