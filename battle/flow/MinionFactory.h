#pragma once
// Builds minion models; the battle context and the factory reference asset provide its inputs.
#include "core/units/UnitFactory.h"
#include "inventory/Minion.h"

namespace dusk {

class ItemObject;

using IMinionFactoryDependencies =
    IUnitFactoryDependencies<GeneratorType, MinionBase, MinionConfig>;

class MinionFactory
    : public UnitFactory<GeneratorType, MinionBase, MinionConfig, MinionDefinition, Minion> {
  public:
    using UnitFactory::Unit;
    using UnitFactory::UnitFactory;

    // The minion of a card: built on its base record with `card` linked as the record's card,
    // so rarity, ID and highest rank are the card's. Without a card, as Unit(definition). The
    // card only has to outlive the call.
    Minion Unit(const MinionDefinition& definition, const ItemObject* card) const;
};

}  // namespace dusk
