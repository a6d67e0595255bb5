#pragma once
// What spawns enemy units from their models.
#include "battle/flow/Enemy.h"
#include "engine/Math.h"

namespace dusk::battle {

class IEnemySpawner {
  public:
    virtual ~IEnemySpawner() = default;
    virtual bool SpawnEnemy(const Enemy& enemy, engine::Vec2 position) = 0;
    virtual bool SpawnEnemy(const Enemy& enemy) = 0;
};

}  // namespace dusk::battle
