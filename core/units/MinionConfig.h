#pragma once
// The remote config of a minion kind: spawn caps by rank and mana cost besides the base numbers.
#include <cstdint>
#include <string>
#include <vector>

#include "core/types/GeneratorType.h"
#include "core/units/UnitConfig.h"
#include "platform/Record.h"

namespace dusk {

class MinionConfig : public UnitConfig<GeneratorType> {
  public:
    std::vector<int32_t> SpawnCap;
    int32_t ManaCost = 0;

    MinionConfig() = default;
    explicit MinionConfig(GeneratorType type) : UnitConfig(type) {}
};
DUSK_RECORD(MinionConfig, "Quillmoss.MinionConfig", (UnitConfig<GeneratorType>),
            (SpawnCap, ManaCost))
DUSK_JSON_ENUMS_BY_NAME(MinionConfig, "Type")

// Why a minion config from remote configuration would break the battle, or empty.
std::string ValidationError(const MinionConfig& config);

}  // namespace dusk
