#pragma once
// What finds a team minion by its type.
#include "core/types/GeneratorType.h"
#include "inventory/Minion.h"

namespace dusk::battle::minions {

class IMinionProvider {
  public:
    virtual ~IMinionProvider() = default;
    // The first team minion of that type, or null.
    virtual const dusk::Minion* Minion(GeneratorType type) const = 0;
};

}  // namespace dusk::battle::minions
