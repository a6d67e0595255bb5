#pragma once
// MinionAbilities, EnemyAbilities, SerializedMinionAbilities, SerializedEnemyAbilities,
// ParsedAbilityValues: a unit type's ability assets in their fixed order, and the remote value
// of one type (one JSON object per listed ability, in the same order), with the parse and the
// apply of a whole remote value.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "abilities/records/AbilityReferenceData.h"
#include "core/types/EnemyType.h"
#include "core/types/GeneratorType.h"

namespace dusk::abilities {

template <class TType>
struct UnitAbilities {
    TType type{};
    std::vector<AbilityReferenceDataBase*> abilities;  // assets live for the whole run
};

struct MinionAbilities : UnitAbilities<GeneratorType> {
    explicit MinionAbilities(GeneratorType minionType) { type = minionType; }
};
struct EnemyAbilities : UnitAbilities<EnemyType> {
    explicit EnemyAbilities(EnemyType enemyType) { type = enemyType; }
};

template <class TType>
struct SerializedAbilities {
    TType type{};
    std::vector<nlohmann::ordered_json> abilities;

    SerializedAbilities() = default;
    // The current values of a local list, as the remote value would carry them.
    explicit SerializedAbilities(const UnitAbilities<TType>& local) : type(local.type) {
        for (const AbilityReferenceDataBase* a : local.abilities)
            abilities.push_back(a->RecordJson());
    }
};
using SerializedMinionAbilities = SerializedAbilities<GeneratorType>;
using SerializedEnemyAbilities = SerializedAbilities<EnemyType>;

// A remote value as a worker read it: the values, or why they could not be read.
template <class TType>
struct ParsedAbilityValues {
    std::vector<SerializedAbilities<TType>> values;
    std::string error;
};

// Reads a remote value: a JSON array of {"type", "abilities"}. Throws FormatError when the text
// is not such an array (the default "{}" of a missing key is not) or an element cannot be read;
// nothing is changed by a parse. Safe off the main thread.
template <class TType>
std::vector<SerializedAbilities<TType>> ParseAbilityValues(std::string_view text);

// Writes the parsed values into the records of the local lists, element by element and ability
// by ability; types without a local list and extra ability objects are skipped. Stops at the
// first value that cannot be applied, keeping what was applied before; returns its reason, or
// empty when everything applied. Main thread: records are read there.
template <class TType>
std::string ApplyAbilityValues(const std::vector<SerializedAbilities<TType>>& values,
                               const std::function<const UnitAbilities<TType>*(TType)>& getByType);

}  // namespace dusk::abilities
