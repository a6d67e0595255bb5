/*
 * Turns JSON text into ability values per unit type and writes them into the local ability
 * records. ParseAbilityValues checks the shape and type of every element before it returns, so
 * malformed text changes no record. ApplyAbilityValues then matches values to local abilities by
 * position and calls Overwrite on each. Parsing reports failure by throwing, applying by returning
 * a text that is empty on success.
 */
#include "abilities/records/UnitAbilities.h"

#include <fmt/format.h>

#include <boost/describe.hpp>

#include "platform/FormatError.h"
#include "platform/Json.h"

namespace dusk::abilities {

template <class TType>
std::vector<SerializedAbilities<TType>> ParseAbilityValues(std::string_view text) {
    nlohmann::ordered_json j;
    try {
        j = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::ordered_json::exception& e) {
        throw FormatError(std::string("ability values are not JSON: ") + e.what());
    }
    if (!j.is_array()) throw FormatError("ability values must be a JSON array");
    std::vector<SerializedAbilities<TType>> out;
    for (size_t i = 0; i < j.size(); ++i) {
        const auto& e = j[i];
        // A non-object element yields end() for both lookups, so the test below rejects it before
        // either iterator is dereferenced.
        const auto type = e.is_object() ? e.find("type") : e.end();
        const auto list = e.is_object() ? e.find("abilities") : e.end();
        if (type == e.end() || !type->is_number_integer() || list == e.end() || !list->is_array())
            throw FormatError(
                fmt::format("ability values element {} needs a type number and an "
                            "abilities array",
                            i));
        SerializedAbilities<TType> s;
        s.type = static_cast<TType>(type->template get<int32_t>());
        if (!boost::describe::enum_to_string(s.type, nullptr))
            throw FormatError(fmt::format("ability values element {}: unknown type {}", i,
                                          type->template get<int64_t>()));
        // Entries are copied unchecked; Overwrite later rejects one that is not an object.
        for (const auto& a : *list) s.abilities.push_back(a);
        out.push_back(std::move(s));
    }
    return out;
}

template <class TType>
std::string ApplyAbilityValues(const std::vector<SerializedAbilities<TType>>& values,
                               const std::function<const UnitAbilities<TType>*(TType)>& getByType) {
    for (const auto& element : values) {
        const UnitAbilities<TType>* local = getByType(element.type);
        if (!local) continue;
        // Pairs only the positions both lists have. With 3 local abilities and 2 values, the third
        // keeps its record; with 3 values and 2 abilities, the third value is ignored.
        const size_t n = std::min(local->abilities.size(), element.abilities.size());
        for (size_t i = 0; i < n; ++i) {
            try {
                local->abilities[i]->Overwrite(element.abilities[i]);
            } catch (const FormatError& e) {
                // Stops at the first rejected value. That record is unchanged, but records
                // overwritten earlier in the loop keep their new values.
                return fmt::format("{} ability {} ({}): {}",
                                   boost::describe::enum_to_string(element.type, "?"), i,
                                   local->abilities[i]->ability().title, e.what());
            }
        }
    }
    return {};
}

// The template bodies live in this .cpp, so another unit enumeration needs its own instantiations
// here to link.
template std::vector<SerializedMinionAbilities> ParseAbilityValues<GeneratorType>(std::string_view);
template std::vector<SerializedEnemyAbilities> ParseAbilityValues<EnemyType>(std::string_view);
template std::string ApplyAbilityValues<GeneratorType>(
    const std::vector<SerializedMinionAbilities>&,
    const std::function<const UnitAbilities<GeneratorType>*(GeneratorType)>&);
template std::string ApplyAbilityValues<EnemyType>(
    const std::vector<SerializedEnemyAbilities>&,
    const std::function<const UnitAbilities<EnemyType>*(EnemyType)>&);

}  // namespace dusk::abilities
