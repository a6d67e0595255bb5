#pragma once
// The sprite labels of the necromancer figure for one gear tier or one wardrobe skin, one per
// sprite part (OffHand is read and kept: the figure has no off-hand part).
#include <array>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/Record.h"

namespace dusk {

struct EquipmentDetails {
    std::string Face, HoodFront, HoodBack, ShoulderCoverFront, ShoulderCoverBack, Robe, Belt,
        Sleeve, FrontUpperArms, FrontLowerArms, BackUpperArms, BackLowerArms, FrontHandTop,
        FrontHandBottom, BackFingers, BackPalm, Staff, OffHand;

    struct Field {
        std::string_view key;  // in a tier or skin entry of the remote values
        std::string EquipmentDetails::*label;
    };
    static const std::array<Field, 18>& Fields();

    // The labels of one entry; a missing key, or one that is not text, reads as empty.
    static EquipmentDetails Read(const nlohmann::ordered_json& entry);
    bool operator==(const EquipmentDetails&) const = default;
};
DUSK_RECORD(EquipmentDetails, "EquipmentDetails", (),
            (Face, HoodFront, HoodBack, ShoulderCoverFront, ShoulderCoverBack, Robe, Belt, Sleeve,
             FrontUpperArms, FrontLowerArms, BackUpperArms, BackLowerArms, FrontHandTop,
             FrontHandBottom, BackFingers, BackPalm, Staff, OffHand))

}  // namespace dusk
