#pragma once
// The remote config of an enemy kind.
#include <string>

#include "core/types/EnemyType.h"
#include "core/units/UnitConfig.h"
#include "platform/Record.h"

namespace dusk {

class EnemyConfig : public UnitConfig<EnemyType> {
  public:
    using UnitConfig::UnitConfig;
};
DUSK_RECORD(EnemyConfig, "Quillmoss.EnemyConfig", (UnitConfig<EnemyType>), ())
DUSK_JSON_ENUMS_BY_NAME(EnemyConfig, "Type")

// Why an enemy config from remote configuration would break the battle, or empty.
std::string ValidationError(const EnemyConfig& config);

}  // namespace dusk
