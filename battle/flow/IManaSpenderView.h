#pragma once
// One summon card as the mana and auto-battle controllers see it.
#include <cstdint>

#include "core/types/GeneratorType.h"

namespace dusk {
class Minion;
}
namespace dusk::engine {
class SceneObject;
}

namespace dusk::battle {

class IManaSpenderView {
  public:
    virtual ~IManaSpenderView() = default;
    virtual dusk::GeneratorType GeneratorType() const = 0;
    virtual int32_t SpawnCap() const = 0;
    virtual const dusk::Minion* Minion() const = 0;
    virtual int32_t Count() const = 0;
    // One summon taken from the card; false when none is left.
    virtual bool TrySpend() = 0;
    // Gives back ceil(capacity x percentage) summons, bursting from `from`; none without it.
    virtual void AddRecruits(float percentage, engine::SceneObject* from) = 0;
};

}  // namespace dusk::battle
