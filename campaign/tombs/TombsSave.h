#pragma once
// The tombs' save record ("tombs.save"): the chosen faction, each faction's highest cleared
// level, levels cleared and not yet paid, tokens still to be charged, the next daily reset (the
// date's 64-bit binary form: ticks and kind) and the ad tokens earned since the last reset.
#include <cstdint>
#include <vector>

#include "core/types/RaceType.h"
#include "platform/Record.h"

namespace dusk {

struct TombsSave {
    RaceType selectedFaction = RaceType::Zombie;
    int32_t Zombie = 0;
    int32_t Skeletal = 0;
    int32_t Ethereal = 0;
    int32_t Vampiric = 0;
    std::vector<int32_t> justCleared;
    int32_t Retries = 0;
    int64_t resetDate = 0;
    int32_t adsWatched = 0;
    bool operator==(const TombsSave&) const = default;
};
DUSK_RECORD(TombsSave, "Quillmoss.Campaign.TombsSave", (),
            (selectedFaction, Zombie, Skeletal, Ethereal, Vampiric, justCleared, Retries, resetDate,
             adsWatched))

}  // namespace dusk
