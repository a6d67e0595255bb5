#pragma once
// On a test panel: number keys 1 to 9 add one item of the definitions from `Index` on.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk {

class BagObject;
class ItemDatabaseObject;

class InventoryDebug : public engine::Behaviour {
  public:
    engine::Ref<BagObject> Bag;
    engine::Ref<ItemDatabaseObject> Database;
    int32_t Index = 0;  // key 1 adds this definition, keys 2 to 9 the next eight
    int32_t Rank = 1;
    int32_t Level = 1;

    void OnTick() override;
};

}  // namespace dusk
