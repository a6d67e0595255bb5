#pragma once
// Stand-in for one kind of item definition until the inventory is built.
#include "inventory/ItemObject.h"

namespace dusk {

class MinionCardObject : public ItemObject {};

}  // namespace dusk
