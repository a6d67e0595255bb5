#pragma once
// The founder offer's save record ("founder.save"): whether the account is a founder's, whether
// the trade was made, and when the offer was unlocked as a 64-bit date-time code (ticks with the
// kind in the two top bits; a local time is stored as its UTC ticks with the top bit set).
#include <cstdint>

#include "core/save/SaveFile.h"
#include "core/time/DateTimeManager.h"
#include "platform/Record.h"

namespace dusk {

struct FounderSaveFile : SaveFile {
    bool founderUnlocked = false;
    bool resetAccepted = false;
    int64_t firstShownAtLong = 0;

    // The unlock moment on the device clock; unset, the device clock now is stored first.
    DateTime FirstShownAt();
    void FirstShownAt(DateTime deviceTime);
    bool operator==(const FounderSaveFile&) const = default;
};
DUSK_RECORD(FounderSaveFile, "Quillmoss.Founder.FounderSaveFile", (SaveFile),
            (founderUnlocked, resetAccepted, firstShownAtLong))

}  // namespace dusk
