#pragma once
// What the armory asks of the abilities row it shows under a card: the abilities live above the
// inventory, so the row is reached through this.
#include "core/types/GeneratorType.h"

namespace dusk {

class IAbilityPreview {
  public:
    virtual ~IAbilityPreview() = default;
    // Shows the abilities of a minion type.
    virtual void SetData(GeneratorType type) = 0;
};

}  // namespace dusk
