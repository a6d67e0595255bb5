#pragma once
// Loot templates by rarity: the first entry of that rarity. A rarity without an entry, or
// whose entry is rarity 0 without a template, is std::invalid_argument; another rarity's
// entry without a template gives the empty name.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/second_generation/TemplateCatalogues.h"
#include "engine/Resources.h"

namespace dusk::combat_v2 {

class BattleLootTemplatesAsset : public engine::ConfigAsset {
  public:
    std::vector<BattleLootTemplate> lootTemplates;
    void Bind(std::string_view json) override;
    const std::string& Template(int32_t rarity) const;
};

}  // namespace dusk::combat_v2
