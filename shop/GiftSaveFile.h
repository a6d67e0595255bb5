#pragma once
// The daily gift's stored state: the claims ever made, and today's (first claim's time, free and
// ad claims).
#include <cstdint>

#include "platform/Record.h"

namespace dusk {

struct GiftSaveFile {
    int32_t TotalClaims = 0;
    // The first claim of the current day on the clock four hours behind UTC, as a stored
    // date-time; 0 in a new record.
    int64_t ClaimTime = 0;
    int32_t CurrentFreeClaims = 0;
    int32_t CurrentAdClaims = 0;

    GiftSaveFile() = default;
    explicit GiftSaveFile(int32_t totalClaims) : TotalClaims(totalClaims) {}
    int CurrentClaimed() const { return CurrentFreeClaims + CurrentAdClaims; }
    bool operator==(const GiftSaveFile&) const = default;
};
DUSK_RECORD(GiftSaveFile, "GiftSaveFile", (),
            (TotalClaims, ClaimTime, CurrentFreeClaims, CurrentAdClaims))

}  // namespace dusk
