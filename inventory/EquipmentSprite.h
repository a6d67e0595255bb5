#pragma once
// The pictures of an equipment definition for one rarity number.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Record.h"

namespace dusk {

struct EquipmentSprite {
    int32_t Rarity = 0;
    std::vector<std::string> Sprites;
    bool operator==(const EquipmentSprite&) const = default;
};
DUSK_RECORD(EquipmentSprite, "EquipmentSprite", (), (Rarity, Sprites))

}  // namespace dusk
