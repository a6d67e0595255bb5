/*
 * Gives the unit templates their concrete enemy and minion types and lets a UnitFactory draw its
 * inputs from assets named in JSON. Binding a factory reference turns those names into pointers to
 * loaded assets, and its accessors hand out the tables inside them. UnitFactory asks for these
 * once, in its constructor, so Bind has to run before a factory is made.
 */
#pragma once
// The configuration assets of the two unit families: base values, configs, rank tables, the
// factory inputs and the lists of minions and waves a battle context holds.
#include <string>
#include <vector>

#include "battle/flow/Enemy.h"
#include "battle/flow/Minion.h"
#include "battle/flow/MinionConfigurationManager.h"
#include "battle/flow/RankModifiers.h"
#include "battle/flow/Wave.h"
#include "core/config/CheckedRemoteReferenceData.h"
#include "core/units/UnitBaseValuesReference.h"
#include "core/units/UnitConfigsReference.h"

namespace dusk {

class RankModifiersReference : public CheckedRemoteReferenceData<RankModifiers> {
  public:
    // Editing the table rewrites neither its local JSON nor its remote value.
    void OnValidate() override {}
};

class EnemyBaseValuesReference : public UnitBaseValuesReference<EnemyType, EnemyBase> {
  public:
    EnemyBase DefaultByType(EnemyType type) const override { return EnemyBase(type); }
};

class MinionBaseValuesReference : public UnitBaseValuesReference<GeneratorType, MinionBase> {
  public:
    MinionBase DefaultByType(GeneratorType type) const override { return MinionBase(type); }
};

class EnemyConfigsReference : public UnitConfigsReference<EnemyType, EnemyConfig> {
  public:
    EnemyConfig DefaultByType(EnemyType type) const override { return EnemyConfig(type); }
};

class MinionConfigsReference : public UnitConfigsReference<GeneratorType, MinionConfig> {
  public:
    MinionConfig DefaultByType(GeneratorType type) const override { return MinionConfig(type); }
};

// Unit models have no data form: the battle context fills these lists.
template <>
inline constexpr bool kValueInAssetFile<std::vector<Minion>> = false;
// Both specialisations must stay above the list classes: an explicit specialisation has to be
// declared before anything instantiates the primary template for that type.
template <>
inline constexpr bool kValueInAssetFile<std::vector<Wave>> = false;

class MinionListReference : public ReferenceData<std::vector<Minion>> {};

class WavesReference : public ReferenceData<std::vector<Wave>> {};

// The asset names a factory reference points at.
struct FactoryReferenceNames {
    std::string rankModifiers;
    std::string configs;
    std::string baseValues;
    double statGrowth = 1.01;
};
DUSK_RECORD(FactoryReferenceNames, "FactoryReferenceNames", (),
            (rankModifiers, configs, baseValues, statGrowth))

// Factory inputs gathered from other assets, named in this asset's JSON.
template <class TType, class TBase, class TConfig, class TBaseAsset, class TConfigAsset>
class FactoryReference : public engine::ConfigAsset,
                         public IUnitFactoryDependencies<TType, TBase, TConfig> {
  public:
    const RankModifiersReference* rankModifiers = nullptr;
    // UnitFactory copies this number, so a later Bind does not reach factories already made. With
    // 1.01, a base of 100 at level 10 and rank 1 gives 1.01^10 x 100, about 110.5.
    double statGrowth = 1.01;
    // Held as the interface, so each family can name its own asset class. While null, units are
    // built from their base values alone.
    const IUnitConfigProvider<TType, TConfig>* configs = nullptr;
    const TBaseAsset* baseValues = nullptr;

    void Bind(std::string_view json) override {
        FactoryReferenceNames names;
        platform::json::Read(json, names);
        statGrowth = names.statGrowth;
        // An empty name skips the load and leaves the pointer as it was, here and for the two
        // below.
        if (!names.rankModifiers.empty())
            rankModifiers = &engine::Resources::Load<RankModifiersReference>(names.rankModifiers);
        if (!names.configs.empty()) configs = &engine::Resources::Load<TConfigAsset>(names.configs);
        if (!names.baseValues.empty())
            baseValues = &engine::Resources::Load<TBaseAsset>(names.baseValues);
    }

    const IUnitConfigProvider<TType, TConfig>* Configs() const override { return configs; }
    const UnitBaseValues<TType, TBase>& Values() const override {
        // With the empty table, every kind's lookup gives null, and building a unit then throws
        // std::invalid_argument.
        return baseValues ? baseValues->Value() : empty_;
    }
    const dusk::RankModifiers& RankModifiers() const override {
        return rankModifiers ? rankModifiers->Value() : emptyRanks_;
    }
    double StatGrowth() const override { return statGrowth; }

  private:
    // Members rather than temporaries, because UnitFactory keeps the addresses the accessors
    // return; this asset must therefore outlive such a factory.
    UnitBaseValues<TType, TBase> empty_;
    dusk::RankModifiers emptyRanks_;
};

class EnemyFactoryReference
    : public FactoryReference<EnemyType, EnemyBase, EnemyConfig, EnemyBaseValuesReference,
                              EnemyConfigsReference> {};

// Minion configs come through MinionConfigurationManager, not MinionConfigsReference.
class MinionFactoryReference
    : public FactoryReference<GeneratorType, MinionBase, MinionConfig, MinionBaseValuesReference,
                              MinionConfigurationManager> {};

}  // namespace dusk
