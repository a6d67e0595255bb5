#pragma once
// The first generation's enemy spawner, which refuses to spawn at the live-enemy cap.
#include <cstdint>
#include <memory>

#include "battle/flow/Enemy.h"
#include "battle/units/BattleEnemy.h"
#include "battle/units/IEnemySpawner.h"
#include "core/units/BattleUnit.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace dusk::combat_v2 {
class EnemyTemplatesAsset;
}

namespace dusk::engine {
class Collider;
class SceneObject;
}  // namespace dusk::engine

namespace dusk::battle {

class EnemySpawnController : public engine::Behaviour, public IEnemySpawner {
  public:
    int32_t enemyCap = 25;
    engine::Ref<engine::Collider> spawnArea;
    engine::Ref<engine::SceneObject> container;
    const combat_v2::EnemyTemplatesAsset* _templateProvider = nullptr;
    // An enemy placed on the field, with where.
    static inline engine::StaticEvent<const BattleEnemy&, engine::Vec2> Spawned;

    void OnEnable() override;

    // False at the cap: nothing is spawned.
    bool SpawnEnemy(const Enemy& enemy, bool isLootableEnemy, int32_t lootableEnemyRarity);
    bool SpawnEnemy(const Enemy& enemy, engine::Vec2 position, bool isLootableEnemy,
                    int32_t lootableEnemyRarity);
    bool SpawnEnemy(const Enemy& enemy, engine::Vec2 position) override;
    bool SpawnEnemy(const Enemy& enemy) override;
    bool SpawnEnemy(const BattleEnemy& record);
    bool SpawnEnemy(const BattleEnemy& record, engine::Vec2 position);
    engine::Vec2 RandomSpawnPosition() const;
    // The record of the last enemy placed, so a caller can tell its death apart; null after
    // a catalogue miss.
    const std::shared_ptr<BattleEnemy>& LastSpawned() const { return lastSpawned_; }

  private:
    std::shared_ptr<BattleEnemy> lastSpawned_;
    bool Spawn(std::shared_ptr<BattleEnemy> record, engine::Vec2 position, bool lootable,
               int32_t rarity);
};

}  // namespace dusk::battle
