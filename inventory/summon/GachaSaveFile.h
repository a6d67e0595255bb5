#pragma once
// The gacha's save record ("gacha.save"): the race altar's race, the day it was last set by the
// rotation, and the day of the last free summon (day numbers yyyyMMdd; 0 for never).
#include <cstdint>

#include "core/save/SaveFile.h"
#include "core/types/RaceType.h"

namespace dusk {

struct GachaSaveFile : SaveFile {
    RaceType CurrentRaceType = RaceType::All;
    int32_t RaceTypeDate = 0;
    int32_t FreeSummonDate = 0;
    bool operator==(const GachaSaveFile&) const = default;
};
DUSK_RECORD(GachaSaveFile, "Quillmoss.Viri.GachaSaveFile", (SaveFile),
            (CurrentRaceType, RaceTypeDate, FreeSummonDate))

}  // namespace dusk
