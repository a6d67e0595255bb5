#pragma once
// Joins a definition, the kind's base record and config, the rank table and the growth into a
// finished unit model.
#include "core/units/IUnitFactoryDependencies.h"

namespace dusk {

template <class TType, class TBase, class TConfig, class TDef, class TUnit>
class UnitFactory {
  public:
    // Keeps the dependencies' objects (assets that live for the run): later edits to them are
    // seen, a dependency that later answers with another object is not.
    explicit UnitFactory(const IUnitFactoryDependencies<TType, TBase, TConfig>& dependencies)
        : rankModifiers(&dependencies.RankModifiers()),
          baseValues(&dependencies.Values()),
          configs(dependencies.Configs()),
          statGrowth(dependencies.StatGrowth()) {}
    virtual ~UnitFactory() = default;

    // A unit with its stats computed, or an exception (std::invalid_argument "baseValues"
    // for a kind without a base record); never a partly built one.
    TUnit Unit(const TDef& definition) const {
        return Build(definition, baseValues->UnitBase(definition.Type()));
    }

  protected:
    // The unit of `definition` on the base record `base` (null: std::invalid_argument).
    TUnit Build(const TDef& definition, const TBase* base) const {
        const TConfig* config = configs ? configs->UnitConfig(definition.Type()) : nullptr;
        TUnit unit(base, config);
        unit.CombatStats(definition, *rankModifiers, statGrowth);
        return unit;
    }

    const dusk::RankModifiers* rankModifiers;
    const UnitBaseValues<TType, TBase>* baseValues;
    const IUnitConfigProvider<TType, TConfig>* configs;
    double statGrowth = 1.01;
};

}  // namespace dusk
