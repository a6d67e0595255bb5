#pragma once
// The older progression's levels under "level.save": one level per minion type and the
// necromancer's. Both fields are Required (see SaveFieldMarkers.h).
#include <cstdint>
#include <optional>

#include "core/save/SaveFile.h"
#include "core/types/GeneratorType.h"
#include "platform/Record.h"
#include "platform/Values.h"

namespace dusk {

struct LevelSaveFile : SaveFile {
    // Types without an entry have no level; null reads as an empty table.
    std::optional<platform::Dictionary<GeneratorType, int32_t>> MinionLevel;  // Required
    int32_t NecromancerLevel = 0;                                             // Required

    bool operator==(const LevelSaveFile&) const = default;
};
DUSK_RECORD(LevelSaveFile, "Quillmoss.Viri.LevelSaveFile", (SaveFile),
            (MinionLevel, NecromancerLevel))

}  // namespace dusk
