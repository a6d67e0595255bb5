#pragma once
// One limited offer, made when the player reaches a campaign stage or a tomb level.
#include <cstdint>

#include "core/types/RaceType.h"
#include "core/types/StageDifficulty.h"
#include "platform/Values.h"

namespace dusk {

struct LimitedOffer {
    // A tomb offer; otherwise a campaign offer.
    bool Tomb = false;
    RaceType Faction = RaceType::All;
    int32_t Kingdom = 0;
    StageDifficulty Difficulty = StageDifficulty::Normal;
    int32_t Stage = 0;
    // When the offer was made (UTC).
    platform::DateTime Time;
    bool Seen = false;
    bool Bought = false;
    bool Free = false;
    int32_t Size = 0;
    bool operator==(const LimitedOffer&) const = default;
};
DUSK_RECORD(LimitedOffer, "LimitedOffer", (),
            (Tomb, Faction, Kingdom, Difficulty, Stage, Time, Seen, Bought, Free, Size))

}  // namespace dusk
