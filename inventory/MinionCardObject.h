#pragma once
// Stand-in for one kind of item definition until the inventory is built: a minion card names
// the minion type it summons.
#include "core/GeneratorType.h"
#include "inventory/ItemObject.h"

namespace dusk {

class MinionCardObject : public ItemObject {
  public:
    dusk::GeneratorType GeneratorType = dusk::GeneratorType::None;
};

}  // namespace dusk
