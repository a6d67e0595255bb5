#pragma once
// The necromancer's gear under "character.save": owned and shown tier per slot and the skin ids
// owned per slot (a list may be stored as null).
#include <cstdint>
#include <optional>
#include <vector>

#include "core/save/SaveFile.h"
#include "platform/Record.h"

namespace dusk {

struct CharacterSaveFile : SaveFile {
    int32_t BodyTier = 0;
    int32_t BodyTierVisual = 0;
    int32_t HeadTier = 0;
    int32_t HeadTierVisual = 0;
    int32_t OffHandTier = 0;
    int32_t OffHandTierVisual = 0;
    int32_t StaffTier = 0;
    int32_t StaffTierVisual = 0;
    std::optional<std::vector<int32_t>> BodySkins;
    std::optional<std::vector<int32_t>> HeadSkins;
    std::optional<std::vector<int32_t>> StaffSkins;
    std::optional<std::vector<int32_t>> OffHandSkins;
    bool operator==(const CharacterSaveFile&) const = default;
};
DUSK_RECORD(CharacterSaveFile, "CharacterSaveFile", (SaveFile),
            (BodyTier, BodyTierVisual, HeadTier, HeadTierVisual, OffHandTier, OffHandTierVisual,
             StaffTier, StaffTierVisual, BodySkins, HeadSkins, StaffSkins, OffHandSkins))

}  // namespace dusk
