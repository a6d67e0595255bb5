#pragma once
// BloodRiteConfig, BloodRiteConfigReference: the blood a bought track pays per milestone.
#include <cstdint>
#include <string>

#include "core/config/CheckedRemoteReferenceData.h"
#include "platform/Record.h"

namespace dusk {

struct BloodRiteConfig {
    int32_t bloodPerStage = 200;
    bool operator==(const BloodRiteConfig&) const = default;
};
DUSK_RECORD(BloodRiteConfig, "Quillmoss.Campaign.BloodRiteConfig", (), (bloodPerStage))

// A negative amount would take blood at each collection.
inline std::string ValidationError(const BloodRiteConfig& config) {
    return config.bloodPerStage < 0 ? "a negative bloodPerStage" : "";
}

class BloodRiteConfigReference : public CheckedRemoteReferenceData<BloodRiteConfig> {};

}  // namespace dusk
