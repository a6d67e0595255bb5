#pragma once
// A card a chest always gives: of a minion type, or (None) drawn at a rarity.
#include <cstdint>

#include "core/types/GeneratorType.h"
#include "core/types/ItemRarity.h"
#include "platform/Record.h"

namespace dusk {

struct GuaranteedCard {
    dusk::GeneratorType MinionType = dusk::GeneratorType::None;
    dusk::ItemRarity Rarity = dusk::ItemRarity::Common;
    int32_t Amount = 0;
    bool operator==(const GuaranteedCard&) const = default;
};
DUSK_RECORD(GuaranteedCard, "GuaranteedCard", (), (MinionType, Rarity, Amount))

}  // namespace dusk
