/*
 * Turns one JSON entry into a set of sprite labels. Fields pairs each key with the string member
 * it fills, and Read walks that table, so a new part needs a member and a row here.
 */
#include "inventory/EquipmentDetails.h"

#include <nlohmann/json.hpp>

namespace dusk {

const std::array<EquipmentDetails::Field, 18>& EquipmentDetails::Fields() {
    using E = EquipmentDetails;
    // The array size must equal the number of rows: with fewer rows the rest would hold a null
    // member pointer, which Read would then use.
    static const std::array<Field, 18> fields = {{
        {"face", &E::Face},
        {"hood_front", &E::HoodFront},
        {"hood_back", &E::HoodBack},
        {"shoulder_cover_front", &E::ShoulderCoverFront},
        {"shoulder_cover_back", &E::ShoulderCoverBack},
        {"robe", &E::Robe},
        {"belt", &E::Belt},
        {"sleeve", &E::Sleeve},
        {"front_upper_arms", &E::FrontUpperArms},
        {"front_lower_arms", &E::FrontLowerArms},
        {"back_upper_arms", &E::BackUpperArms},
        {"back_lower_arms", &E::BackLowerArms},
        {"front_hand_top", &E::FrontHandTop},
        {"front_hand_bottom", &E::FrontHandBottom},
        {"back_fingers", &E::BackFingers},
        {"back_palm", &E::BackPalm},
        {"staff", &E::Staff},
        {"offhand", &E::OffHand},
    }};
    return fields;
}

EquipmentDetails EquipmentDetails::Read(const nlohmann::ordered_json& entry) {
    EquipmentDetails d;
    if (!entry.is_object()) return d;
    for (const Field& f : Fields()) {
        auto it = entry.find(std::string(f.key));
        // Member access binds tighter than .*, so this writes the member of d that f.label points
        // to.
        if (it != entry.end() && it->is_string()) d.*f.label = it->get<std::string>();
    }
    return d;
}

}  // namespace dusk
