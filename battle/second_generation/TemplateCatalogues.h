#pragma once
// The entries of the object-template catalogues (EnemyTemplate, MinionTemplate,
// BattleLootTemplate: a prefab name by unit type or loot rarity), and TemplatePrefab, through
// which both generations' spawners ask a catalogue (EnemyTemplatesAsset, MinionTemplatesAsset,
// BattleLootTemplatesAsset) for a prefab.
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <boost/describe/enum_to_string.hpp>

#include "core/types/EnemyType.h"
#include "core/types/GeneratorType.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "platform/Record.h"

namespace dusk::combat_v2 {

struct EnemyTemplate {
    EnemyType Type = EnemyType::Infantry;
    std::string Template;
};
DUSK_RECORD(EnemyTemplate, "_Quillmoss.CombatV2.EnemyTemplate", (), (Type, Template))
DUSK_JSON_ENUMS_BY_NAME(EnemyTemplate, "Type")

struct MinionTemplate {
    GeneratorType Type = GeneratorType::None;
    std::string Template;
};
DUSK_RECORD(MinionTemplate, "_Quillmoss.CombatV2.MinionTemplate", (), (Type, Template))
DUSK_JSON_ENUMS_BY_NAME(MinionTemplate, "Type")

struct BattleLootTemplate {
    int32_t Rarity = 0;
    std::string Template;
};
DUSK_RECORD(BattleLootTemplate, "_Quillmoss.CombatV2.BattleLootTemplate", (), (Rarity, Template))

namespace detail {
// The template of `type` from a catalogue's entries, through a map built on the first query;
// std::invalid_argument names the catalogue and a type it lacks, or a type listed twice.
template <class K, class E>
const std::string& TemplateFor(std::map<K, std::string>& map, bool& built,
                               const std::vector<E>& list, K type, const char* catalogue) {
    if (!built) {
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
}  // namespace detail

// The prefab a catalogue names for a type, or empty with the reason logged ("enemy spawn
// skipped: ...") when the catalogue, its entry or the prefab is missing.
template <class Catalogue, class Type>
std::string TemplatePrefab(const Catalogue* catalogue, Type type, const char* what) {
    try {
        if (!catalogue) throw std::invalid_argument("no catalogue");
        const std::string& name = catalogue->Template(type);
        if (!engine::Prefabs::Exists(name))
            throw std::invalid_argument("no prefab named \"" + name + "\"");
        return name;
    } catch (const std::exception& e) {
        engine::Log::Error("{} spawn skipped: {}", what, e.what());
        return {};
    }
}

}  // namespace dusk::combat_v2
