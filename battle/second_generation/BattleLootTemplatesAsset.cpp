/*
 * Reads the loot catalogue from JSON through a local record and answers each query with a linear
 * scan of the list, keeping no separate map.
 */
#include "battle/second_generation/BattleLootTemplatesAsset.h"

#include <stdexcept>
#include <utility>

#include "platform/Json.h"

namespace dusk::combat_v2 {

namespace {
struct LootList {
    std::vector<BattleLootTemplate> lootTemplates;
};
BOOST_DESCRIBE_STRUCT(LootList, (), (lootTemplates))
[[maybe_unused]] constexpr platform::RecordName dusk_record_name(platform::RecordTag<LootList>) {
    return {"LootList", platform::kGameLibrary, false};
}
}  // namespace

void BattleLootTemplatesAsset::Bind(std::string_view json) {
    // Parsed into a local first, so if reading throws, the current list stays as it was.
    LootList list;
    platform::json::Read(json, list);
    lootTemplates = std::move(list.lootTemplates);
}

// The result refers into lootTemplates and is valid only until that list changes.
const std::string& BattleLootTemplatesAsset::Template(int32_t rarity) const {
    for (const BattleLootTemplate& e : lootTemplates) {
        if (e.Rarity != rarity) continue;
        // This ends the search instead of moving on, so a later rarity 0 entry is not tried even
        // if it has a template.
        if (e.Rarity == 0 && e.Template.empty()) break;
        return e.Template;
    }
    throw std::invalid_argument("BattleLootTemplatesAsset has no template for " +
                                std::to_string(rarity));
}

}  // namespace dusk::combat_v2
