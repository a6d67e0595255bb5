#pragma once
// CombatDropSaveFile, CombatDropManagerSaveFile: counters of combat drops per day and hour, and
// per currency. No save key holds them any more; they stay readable for streams that do.
#include <cstdint>

#include "core/save/SaveFile.h"
#include "core/types/CurrencyType.h"
#include "platform/Nrbf.h"
#include "platform/Object.h"
#include "platform/Record.h"
#include "platform/Values.h"

namespace dusk {

struct CombatDropSaveFile : SaveFile {
    int32_t DailyCount = 0;
    // Ticks.
    int64_t DailyStart = 0;
    int32_t HourlyCount = 0;
    int64_t HourlyStart = 0;
    bool operator==(const CombatDropSaveFile&) const = default;
};
DUSK_RECORD(CombatDropSaveFile, "Quillmoss.Viri.CombatDropSaveFile", (SaveFile),
            (DailyCount, DailyStart, HourlyCount, HourlyStart))
DUSK_PROPERTIES(CombatDropSaveFile, DailyCount, DailyStart, HourlyCount, HourlyStart)

struct CombatDropManagerSaveFile {
    platform::Dictionary<CurrencyType, platform::Object> Data;
};
DUSK_RECORD(CombatDropManagerSaveFile, "Quillmoss.Viri.CombatDropManagerSaveFile", (), (Data))
DUSK_PROPERTIES(CombatDropManagerSaveFile, Data)

[[maybe_unused]] inline const bool kCombatDropsReadable = [] {
    platform::nrbf::Register<CombatDropSaveFile>();
    platform::nrbf::Register<CombatDropManagerSaveFile>();
    return true;
}();

}  // namespace dusk
