#pragma once
// Stand-in for the item definitions until the inventory is built: the base of every item
// definition asset, with its identity, its rarity and its position in its database.
#include <cstdint>
#include <string>

#include "engine/Resources.h"
#include "inventory/ItemRarity.h"

namespace dusk {

class ItemObject : public engine::ConfigAsset {
  public:
    std::string ID;
    int32_t Index = 0;
    dusk::ItemRarity ItemRarity = dusk::ItemRarity::Common;
};

}  // namespace dusk
