#pragma once
// Retired: a station of the old idle game. Nothing creates, saves or loads it any more.
#include <string>

#include "platform/Record.h"

namespace dusk {

struct StationSaveFile {
    std::string StationName;
    bool PopupEnabled = false;
    bool operator==(const StationSaveFile&) const = default;
};
DUSK_RECORD(StationSaveFile, "StationSaveFile", (), (StationName, PopupEnabled))

}  // namespace dusk
