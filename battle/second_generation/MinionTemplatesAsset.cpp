/*
 * Fills the minion catalogue from JSON and answers template queries through detail::TemplateFor,
 * which keeps its map in the asset's mutable members.
 */
#include "battle/second_generation/MinionTemplatesAsset.h"

#include <utility>

#include "platform/Json.h"

namespace dusk::combat_v2 {

namespace {
struct MinionList {
    std::vector<MinionTemplate> minions;
};
BOOST_DESCRIBE_STRUCT(MinionList, (), (minions))
[[maybe_unused]] constexpr platform::RecordName dusk_record_name(platform::RecordTag<MinionList>) {
    return {"MinionList", platform::kGameLibrary, false};
}
}  // namespace

void MinionTemplatesAsset::Bind(std::string_view json) {
    MinionList list;
    platform::json::Read(json, list);
    // The entries are replaced only after Read returns, so a Read that throws leaves the previous
    // ones in place.
    minions = std::move(list.minions);
}

const std::string& MinionTemplatesAsset::Template(GeneratorType type) const {
    return detail::TemplateFor(_lookup, built_, minions, type, "MinionTemplatesAsset");
}

}  // namespace dusk::combat_v2
