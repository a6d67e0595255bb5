#pragma once
// The minions a battle holds: the team, the necromancer and the Didozo.
#include <optional>
#include <vector>

#include "inventory/Minion.h"

namespace dusk::battle {

class IMinions {
  public:
    virtual ~IMinions() = default;
    virtual const std::vector<dusk::Minion>& Minions() const = 0;
    virtual const std::optional<dusk::Minion>& Necromancer() const = 0;
    virtual const std::optional<dusk::Minion>& Didozo() const = 0;
};

}  // namespace dusk::battle
