#pragma once
// The income boost under "boost.save": when its time runs out, the premium-reward track's step
// and the day of the last step. PremiumUnlocked is an older flag, read at load, never set.
#include <cstdint>

#include "core/save/SaveFile.h"
#include "platform/Record.h"
#include "platform/Values.h"

namespace dusk {

struct BoostSaveFile : SaveFile {
    int32_t dayOfYear = 0;                  // 1 to 366, network time
    platform::DateTime finishedAtDateTime;  // UTC; in the past when no boost runs
    int32_t step = 0;                       // 0 to 4
    bool PremiumUnlocked = false;

    bool operator==(const BoostSaveFile&) const = default;
};
DUSK_RECORD(BoostSaveFile, "Quillmoss.Viri.BoostSaveFile", (SaveFile),
            (dayOfYear, finishedAtDateTime, step, PremiumUnlocked))

}  // namespace dusk
