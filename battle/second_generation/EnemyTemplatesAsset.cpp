/*
 * Loads the enemy list from JSON and leaves queries to the shared TemplateFor helper, which works
 * on that list, a lookup map and a built flag.
 */
#include "battle/second_generation/EnemyTemplatesAsset.h"

#include <utility>

#include "platform/Json.h"

namespace dusk::combat_v2 {

namespace {
struct EnemyList {
    std::vector<EnemyTemplate> enemies;
};
BOOST_DESCRIBE_STRUCT(EnemyList, (), (enemies))
[[maybe_unused]] constexpr platform::RecordName dusk_record_name(platform::RecordTag<EnemyList>) {
    return {"EnemyList", platform::kGameLibrary, false};
}
}  // namespace

void EnemyTemplatesAsset::Bind(std::string_view json) {
    EnemyList list;
    platform::json::Read(json, list);
    // Has to happen before the first query, since the map is built from this list then.
    enemies = std::move(list.enemies);
}

const std::string& EnemyTemplatesAsset::Template(EnemyType type) const {
    return detail::TemplateFor(_lookup, built_, enemies, type, "EnemyTemplatesAsset");
}

}  // namespace dusk::combat_v2
