#pragma once
// RankModifiers and its rows UnitRank and MaxRank: the rank table of a unit family, which rank
// a level reaches, the stat factor of each rank and the highest rank of each card rarity.
#include <cstdint>
#include <string>
#include <vector>

#include "core/types/ItemRarity.h"
#include "platform/Record.h"

namespace dusk {

struct UnitRank {
    int32_t rank = 0;
    double modifier = 0;   // the stat multiplier per rank step
    int32_t levelCap = 0;  // the highest level of this rank
};
DUSK_RECORD(UnitRank, "Quillmoss.UnitRank", (), (rank, modifier, levelCap))

struct MaxRank {
    ItemRarity rarity = ItemRarity::Common;
    int32_t max = 0;
};
DUSK_RECORD(MaxRank, "Quillmoss.MaxRank", (), (rarity, max))
DUSK_JSON_ENUMS_BY_NAME(MaxRank, "rarity")

class RankModifiers {
  public:
    std::vector<UnitRank> ranks;
    std::vector<dusk::MaxRank> maxRanks;

    // The rank of the first entry whose levelCap reaches `level`; the last entry's rank when
    // none does; 1 for an empty table.
    int32_t Rank(int32_t level) const;
    // The modifier of entry rank - 1; outside the table an error is logged and 1 is given.
    double Modifier(int32_t rank) const;
    double SingleModifier(int32_t rank) const { return Modifier(rank); }
    // The max of the first entry of that rarity, 0 without one.
    int32_t MaxRank(ItemRarity rarity) const;
    // Orders the entries by rank.
    void Sort();
};
DUSK_RECORD(RankModifiers, "Quillmoss.RankModifiers", (), (ranks, maxRanks))

// Why a rank table that arrives from remote configuration would break the battle, or empty.
std::string ValidationError(const RankModifiers& table);

}  // namespace dusk
