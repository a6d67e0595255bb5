#pragma once
// One kingdom's blood rite track as saved: the milestones collected, in collection order, and
// whether the track was bought.
#include <cstdint>
#include <vector>

#include "platform/Record.h"

namespace dusk {

struct BloodRiteSave {
    std::vector<int32_t> collected;
    bool unlocked = false;
    bool operator==(const BloodRiteSave&) const = default;
};
DUSK_RECORD(BloodRiteSave, "Quillmoss.Campaign.BloodRiteSave", (), (collected, unlocked))

}  // namespace dusk
