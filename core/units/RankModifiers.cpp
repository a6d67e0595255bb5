/*
 * Finds the rank a level reaches, the stat factor of a rank and the highest rank of a rarity. Rank
 * and Modifier both depend on the order of the entries, which Sort arranges by rank.
 */
#include "core/units/RankModifiers.h"

#include <algorithm>

#include "engine/Log.h"

namespace dusk {

int32_t RankModifiers::Rank(int32_t level) const {
    int32_t result = 1;
    for (const UnitRank& r : ranks) {
        result = r.rank;
        // With caps 10, 20 and 30, level 10 stops at the first entry, 11 at the second, and 99
        // runs through and keeps the last.
        if (r.levelCap >= level) break;
    }
    return result;
}

double RankModifiers::Modifier(int32_t rank) const {
    if (rank < 1 || static_cast<size_t>(rank) > ranks.size()) {
        engine::Log::Error("{} rank({}) out of bounds(1,{})", "RankModifiers", rank, ranks.size());
        return 1.0;
    }
    return ranks[static_cast<size_t>(rank - 1)].modifier;
}

int32_t RankModifiers::MaxRank(ItemRarity rarity) const {
    for (const dusk::MaxRank& m : maxRanks)
        if (m.rarity == rarity) return m.max;
    return 0;
}

void RankModifiers::Sort() {
    std::stable_sort(ranks.begin(), ranks.end(),
                     [](const UnitRank& a, const UnitRank& b) { return a.rank < b.rank; });
}

std::string ValidationError(const RankModifiers& table) {
    for (const UnitRank& r : table.ranks) {
        if (r.rank < 1) return "a rank below 1";
        // Written as a negation so that NaN is refused too.
        if (!(r.modifier > 0)) return "a rank modifier that is not above 0";
    }
    for (const MaxRank& m : table.maxRanks)
        if (m.max < 0) return "a negative maximum rank";
    return {};
}

}  // namespace dusk
