/*
 * Loads the enemy, minion and loot catalogues from JSON and finds the template for a type or
 * rarity. Each Bind reads a wrapper record holding one list and moves that list into the asset.
 * Enemy and minion queries share Lookup, which builds a map on first use, while loot is searched
 * entry by entry. A failed query throws std::invalid_argument, which TemplatePrefab catches and
 * logs.
 */
#include "battle/second_generation/TemplateCatalogues.h"

#include <stdexcept>

#include <boost/describe/enum_to_string.hpp>

#include "platform/Json.h"

namespace dusk::combat_v2 {

namespace {
struct EnemyList {
    std::vector<EnemyTemplate> enemies;
};
struct MinionList {
    std::vector<MinionTemplate> minions;
};
struct LootList {
    std::vector<BattleLootTemplate> lootTemplates;
};
BOOST_DESCRIBE_STRUCT(EnemyList, (), (enemies))
BOOST_DESCRIBE_STRUCT(LootList, (), (lootTemplates))
BOOST_DESCRIBE_STRUCT(MinionList, (), (minions))
[[maybe_unused]] constexpr platform::RecordName dusk_record_name(platform::RecordTag<EnemyList>) {
    return {"EnemyList", platform::kGameLibrary, false};
}
[[maybe_unused]] constexpr platform::RecordName dusk_record_name(platform::RecordTag<MinionList>) {
    return {"MinionList", platform::kGameLibrary, false};
}
[[maybe_unused]] constexpr platform::RecordName dusk_record_name(platform::RecordTag<LootList>) {
    return {"LootList", platform::kGameLibrary, false};
}

// Returns a reference into the caller's map, so it stays valid only as long as that map keeps the
// entry.
template <class K, class E>
const std::string& Lookup(std::map<K, std::string>& map, bool& built, const std::vector<E>& list,
                          K type, const char* catalogue) {
    if (!built) {
        // Built aside and moved in only when complete: a duplicate type throws with map and built
        // untouched, so the next query tries again and reports the same error.
        std::map<K, std::string> next;
        for (const E& e : list)
            if (!next.emplace(e.Type, e.Template).second)
                throw std::invalid_argument(std::string(catalogue) + ": type listed twice (" +
                                            boost::describe::enum_to_string(e.Type, "?") + ")");
        map = std::move(next);
        built = true;
    }
    auto it = map.find(type);
    if (it == map.end())
        throw std::invalid_argument(std::string(catalogue) + " has no template for " +
                                    boost::describe::enum_to_string(type, "?"));
    return it->second;
}
}  // namespace

void EnemyTemplatesAsset::Bind(std::string_view json) {
    EnemyList list;
    platform::json::Read(json, list);
    // Reached only if Read did not throw, so a failed read keeps the earlier entries.
    enemies = std::move(list.enemies);
}

const std::string& EnemyTemplatesAsset::Template(EnemyType type) const {
    return Lookup(_lookup, built_, enemies, type, "EnemyTemplatesAsset");
}

void MinionTemplatesAsset::Bind(std::string_view json) {
    MinionList list;
    platform::json::Read(json, list);
    minions = std::move(list.minions);
}

const std::string& MinionTemplatesAsset::Template(GeneratorType type) const {
    return Lookup(_lookup, built_, minions, type, "MinionTemplatesAsset");
}

void BattleLootTemplatesAsset::Bind(std::string_view json) {
    LootList list;
    platform::json::Read(json, list);
    lootTemplates = std::move(list.lootTemplates);
}

// The first entry of a rarity wins, so a later duplicate is ignored rather than reported. The
// result refers to the entry itself and lasts only while lootTemplates is unchanged.
const std::string& BattleLootTemplatesAsset::Template(int32_t rarity) const {
    for (const BattleLootTemplate& e : lootTemplates) {
        if (e.Rarity != rarity) continue;
        // An empty template at rarity 0 counts as missing and leads to the throw below; at other
        // rarities the empty name is returned.
        if (e.Rarity == 0 && e.Template.empty()) break;
        return e.Template;
    }
    throw std::invalid_argument("BattleLootTemplatesAsset has no template for " +
                                std::to_string(rarity));
}

}  // namespace dusk::combat_v2
