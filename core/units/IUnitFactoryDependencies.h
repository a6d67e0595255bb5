#pragma once
// What a unit factory is built from: configs, base values, the rank table and the growth.
#include "core/units/IUnitConfigProvider.h"
#include "core/units/RankModifiers.h"
#include "core/units/UnitBaseValues.h"

namespace dusk {

template <class TType, class TBase, class TConfig>
class IUnitFactoryDependencies {
  public:
    virtual ~IUnitFactoryDependencies() = default;
    // May be null: units are then built from their base values alone.
    virtual const IUnitConfigProvider<TType, TConfig>* Configs() const = 0;
    virtual const UnitBaseValues<TType, TBase>& Values() const = 0;
    virtual const dusk::RankModifiers& RankModifiers() const = 0;
    virtual double StatGrowth() const = 0;
};

}  // namespace dusk
