#pragma once
// The piggy bank's save record ("piggybank.save"): the jar's level and the Blood in it.
#include <cstdint>

#include "core/save/SaveFile.h"
#include "platform/Values.h"

namespace dusk {

struct PiggyBankSaveFile : SaveFile {
    int32_t Level = 0;
    float Blood = 0;
    bool operator==(const PiggyBankSaveFile&) const = default;
};
DUSK_RECORD(PiggyBankSaveFile, "Quillmoss.PiggyBank.PiggyBankSaveFile", (SaveFile), (Level, Blood))

}  // namespace dusk
