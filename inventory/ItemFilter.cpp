#include "inventory/ItemFilter.h"

#include "inventory/BagObject.h"
#include "inventory/EquipmentObject.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/MinionBase.h"
#include "inventory/MinionBaseValuesReference.h"
#include "inventory/MinionCardObject.h"
#include "inventory/MinionFragmentObject.h"

namespace dusk {

namespace {

// The definition at the array position `index`: no fallback, so an index outside the database
// is no card, fragment or equipment.
const ItemObject* At(const ItemDatabaseObject* database, int index) {
    if (!database || index < 0 || static_cast<size_t>(index) >= database->Items.size())
        return nullptr;
    return database->Items[static_cast<size_t>(index)].get();
}

}  // namespace

RaceType ItemFilter::RaceOf(int index, const ItemDatabaseObject* database) const {
    const ItemObject* definition = At(database, index);
    auto raceOfType = [&](GeneratorType type) {
        const dusk::MinionBase* base = MinionBase ? MinionBase->UnitBase(type) : nullptr;
        return base ? base->race : RaceType::All;
    };
    if (auto* card = dynamic_cast<const MinionCardObject*>(definition))
        return card->GeneratorType == GeneratorType::None ? RaceType::All
                                                          : raceOfType(card->GeneratorType);
    if (auto* fragment = dynamic_cast<const MinionFragmentObject*>(definition))
        return fragment->GeneratorType == GeneratorType::None ? fragment->RaceType
                                                              : raceOfType(fragment->GeneratorType);
    return RaceType::All;
}

bool ItemFilter::RaceOn(RaceType race) const {
    switch (race) {
        case RaceType::All:
            return AllRacesOn();
        case RaceType::Zombie:
            return Zombie;
        case RaceType::Skeletal:
            return Skeletal;
        case RaceType::Ethereal:
            return Ethereal;
        case RaceType::Vampiric:
            return Vampiric;
        default:
            return false;  // the necromancer's race never passes
    }
}

bool ItemFilter::RarityOn(ItemRarity rarity) const {
    const bool on[] = {Common, Uncommon, Rare, Epic, Legendary};  // in rarity order
    const auto i = static_cast<int32_t>(rarity);
    return i >= 0 && i < 5 && on[i];
}

bool ItemFilter::Passes(const BagSlot& slot, const ItemDatabaseObject* database) const {
    if (!slot.Item) return false;
    const Item& item = *slot.Item;
    if (Ignore && Ignore->ContainsItem(item)) return false;
    if (IgnoreLocked && item.Locked) return false;
    if (MinionBase && !RaceOn(RaceOf(item.Index, database))) return false;
    const ItemObject* rated = database ? database->GetItem(item.Index) : nullptr;
    if (!rated || !RarityOn(rated->ItemRarity)) return false;
    if (!ExcludeID.empty() && item.ID == ExcludeID) return false;
    if (Rank >= 1 && item.Rank != Rank) return false;
    const ItemObject* definition = At(database, item.Index);
    if (MinionBase && MinionType != GeneratorType::None) {
        auto* card = dynamic_cast<const MinionCardObject*>(definition);
        if (card && card->GeneratorType != GeneratorType::None) {
            const dusk::MinionBase* base = MinionBase->UnitBase(card->GeneratorType);
            if (!base || base->Type() != MinionType) return false;
        }
    }
    if (EquipmentType != dusk::EquipmentType::None) {
        auto* equipment = dynamic_cast<const EquipmentObject*>(definition);
        if (equipment && equipment->EquipmentType != dusk::EquipmentType::None &&
            equipment->EquipmentType != EquipmentType)
            return false;
    }
    return true;
}

}  // namespace dusk
