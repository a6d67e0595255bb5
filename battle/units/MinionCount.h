#pragma once
// Live minions per type, with a share that is not counted.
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

}  // namespace dusk::battle
