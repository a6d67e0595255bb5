#pragma once
// The published chance of one odds card: the share a single draw really gives it. The draw
// passes the weight of a rarity the pool has no card of on to the others in proportion to
// their weights, so a card's chance is its rarity's rate over the summed rates of the rarities
// the pool holds, split evenly over the pool's cards of that rarity. When those rates sum to
// 0 the lowest held rarity takes every draw, as the draw itself falls back to it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/types/ItemRarity.h"

namespace dusk {

class BagObject;
class BagSlot;
class ItemDatabaseObject;
class MinionCardObject;

class CardOdds {
  public:
    CardOdds() = delete;
    using RateOf = std::function<float(ItemRarity)>;

    // The chance of a card of `rarity` in a pool whose cards have the rarities `pool` (one
    // entry per card); 0 when the pool holds no card of that rarity.
    static float Chance(ItemRarity rarity, const std::vector<ItemRarity>& pool, const RateOf& rate);
    // The chance of the card in `card` within the pool bag; none when the card has no card
    // definition (`emptySlot` stands in for an index below 0).
    static std::optional<float> Chance(const BagSlot& card, const ItemDatabaseObject* database,
                                       const MinionCardObject* emptySlot, const BagObject& pool,
                                       const RateOf& rate);
    // "12.50%" for 0.125.
    static std::string Format(float chance);

    // The rate sources: a summon's weights (Uncommon first), the fragment summon weights, and
    // a chest's listed rates (a rarity not listed: 0; a later entry replaces an earlier one).
    static RateOf SummonRates();
    static RateOf FragmentRates();
    static RateOf ListedRates(const std::vector<float>& byRarity);
};

}  // namespace dusk
