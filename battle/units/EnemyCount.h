#pragma once
// Live enemies per type, whose total caps spawning.
#include "core/types/EnemyType.h"
#include "engine/Event.h"

namespace dusk::battle {

class EnemyCount {
  public:
    EnemyCount() = delete;
    static inline engine::StaticEvent<EnemyType> OnCountChanged;
    static void Add(EnemyType type);
    static void Remove(EnemyType type);
    static int Count(EnemyType type);
    static int Total();
};

}  // namespace dusk::battle
