#pragma once
// Stand-in for the battle manager until the battle runtime is built: it makes the minion
// models the inventory asks for outside battle. Instead of the minion factory it reads a small
// roster (race and release per minion type, the highest rank per rarity) from its asset; a
// minion's rarity is that of its card in the inventory's cards database.
#include <cstdint>
#include <string_view>
#include <vector>

#include "battle/Minion.h"
#include "core/ScriptableSingletonManager.h"

namespace dusk {
class Item;
}

namespace dusk::battle {

struct RosterEntry {
    GeneratorType type = GeneratorType::None;
    RaceType race = RaceType::All;
    bool released = true;
    bool operator==(const RosterEntry&) const = default;
};
DUSK_RECORD(RosterEntry, "Quillmoss.Battle.RosterEntry", (), (type, race, released))

struct MaxRank {
    ItemRarity rarity = ItemRarity::Common;
    int32_t max = 0;
    bool operator==(const MaxRank&) const = default;
};
DUSK_RECORD(MaxRank, "Quillmoss.Battle.MaxRank", (), (rarity, max))

class BattleManager : public ScriptableSingletonManager<BattleManager> {
  public:
    std::vector<RosterEntry> minions;
    std::vector<MaxRank> maxRanks;

    void Bind(std::string_view json) override;

    // The model of a minion type at a rank and level. A type the roster does not list is of race
    // All and not released; without an asset every type is.
    static Minion MinionData(GeneratorType type, int rank, int level);
    // The model of a minion card at its rank and level; throws std::invalid_argument when the
    // item's definition in the cards database is not a minion card.
    static Minion MinionData(const dusk::Item& card);
};
DUSK_RECORD(BattleManager, "Quillmoss.Battle.BattleManager", (), (minions, maxRanks))

}  // namespace dusk::battle
