#pragma once
// The inventory's one item filter over a bag's slots: the lists and the bag view keep a slot
// when every test holds (ignored bag, locked, race, rarity, excluded ID, rank, minion type,
// equipment type). The race and minion-type tests need the minion base values.
#include <cstdint>
#include <string>

#include "core/types/EquipmentType.h"
#include "core/types/GeneratorType.h"
#include "core/types/ItemRarity.h"
#include "core/types/RaceType.h"
#include "engine/Ref.h"

namespace dusk {

class BagObject;
class BagSlot;
class ItemDatabaseObject;
class MinionBaseValuesReference;

struct ItemFilter {
    engine::Ref<BagObject> Ignore;
    engine::Ref<MinionBaseValuesReference> MinionBase;
    bool IgnoreLocked = false;
    bool Zombie = true, Skeletal = true, Ethereal = true, Vampiric = true;
    bool Common = true, Uncommon = true, Rare = true, Epic = true, Legendary = true;
    std::string ExcludeID;
    int32_t Rank = 0;
    GeneratorType MinionType = GeneratorType::None;
    dusk::EquipmentType EquipmentType = dusk::EquipmentType::None;

    // The slot passes every test; definitions are looked up in `database` by array position.
    bool Passes(const BagSlot& slot, const ItemDatabaseObject* database) const;
    // The race a slot's definition stands for (All for what is not a card or a fragment).
    RaceType RaceOf(int index, const ItemDatabaseObject* database) const;
    bool AllRacesOn() const { return Zombie && Skeletal && Ethereal && Vampiric; }
    bool AllRaritiesOn() const { return Common && Uncommon && Rare && Epic && Legendary; }

  private:
    bool RaceOn(RaceType race) const;
    bool RarityOn(ItemRarity rarity) const;
};

}  // namespace dusk
