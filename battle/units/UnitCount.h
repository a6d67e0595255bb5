#pragma once
// Live unit counts per type: minions (with a not-counted share) and enemies (whose total caps
// spawning).
#include <map>

#include "core/types/EnemyType.h"
#include "core/types/GeneratorType.h"
#include "engine/Event.h"

namespace dusk::battle {

class MinionCount {
  public:
    MinionCount() = delete;
    static inline engine::StaticEvent<GeneratorType> OnCountChanged;
    static void Add(GeneratorType type);
    // No lower bound: a type never added goes to 0, then below.
    static void Remove(GeneratorType type);
    static void Subtract(GeneratorType type);
    static int Count(GeneratorType type);
    static void Clear();
};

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
