#pragma once
// Retired: the wave progress of the old idle game. Nothing creates, saves or loads it any more
// ("wave.save" is an obsolete key); the type is kept so old streams still name a known class.
#include <cstdint>

#include "core/save/SaveFile.h"

namespace dusk {

struct WaveSaveFile : SaveFile {
    int32_t Tier = 0;
    int32_t TierMax = 0;
    bool operator==(const WaveSaveFile&) const = default;
};
DUSK_RECORD(WaveSaveFile, "WaveSaveFile", (SaveFile), (Tier, TierMax))

}  // namespace dusk
