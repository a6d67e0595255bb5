#pragma once
// Retired: a spawn entry of the old minion spawn manager. Its object template and spawn point
// were scene-object references, which a record of ours cannot hold; only the type is carried.
#include "core/types/GeneratorType.h"

namespace dusk {

struct MinionSpawnDetails {
    GeneratorType Type{};
    bool operator==(const MinionSpawnDetails&) const = default;
};
DUSK_RECORD(MinionSpawnDetails, "MinionSpawnDetails", (), (Type))

}  // namespace dusk
