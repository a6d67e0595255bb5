#include "battle/flow/MinionFactory.h"

#include <memory>

namespace dusk {

Minion MinionFactory::Unit(const MinionDefinition& definition, const ItemObject* card) const {
    const MinionBase* base = baseValues->UnitBase(definition.Type());
    if (!card || !base) return Build(definition, base);
    MinionBase linked = *base;
    // The record is a copy for this build only: it refers to the card without owning it.
    linked.itemObject =
        std::shared_ptr<const ItemObject>(std::shared_ptr<const ItemObject>(), card);
    return Build(definition, &linked);
}

}  // namespace dusk
