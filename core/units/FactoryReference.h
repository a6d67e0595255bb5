/*
 * Bind reads the asset names from JSON, loads each named asset and keeps a pointer to it; the
 * accessors then serve a unit factory through IUnitFactoryDependencies. Until Bind has run, they
 * give a null config provider, empty values and a growth of 1.01.
 */
#pragma once
// FactoryReference and its JSON names record FactoryReferenceNames: a unit factory's inputs,
// gathered from the assets its JSON names.
#include <string>
#include <string_view>

#include "core/units/IUnitConfigProvider.h"
#include "core/units/IUnitFactoryDependencies.h"
#include "core/units/RankModifiers.h"
#include "core/units/RankModifiersReference.h"
#include "core/units/UnitBaseValues.h"
#include "engine/Resources.h"
#include "platform/Json.h"
#include "platform/Record.h"

namespace dusk {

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
    // The three pointers are borrowed from Resources::Load and never deleted here.
    const RankModifiersReference* rankModifiers = nullptr;
    double statGrowth = 1.01;
    const IUnitConfigProvider<TType, TConfig>* configs = nullptr;
    const TBaseAsset* baseValues = nullptr;

    void Bind(std::string_view json) override {
        FactoryReferenceNames names;
        platform::json::Read(json, names);
        statGrowth = names.statGrowth;
        // An empty name skips its load and leaves the pointer as it was, null on a first Bind.
        if (!names.rankModifiers.empty())
            rankModifiers = &engine::Resources::Load<RankModifiersReference>(names.rankModifiers);
        if (!names.configs.empty()) configs = &engine::Resources::Load<TConfigAsset>(names.configs);
        if (!names.baseValues.empty())
            baseValues = &engine::Resources::Load<TBaseAsset>(names.baseValues);
    }

    const IUnitConfigProvider<TType, TConfig>* Configs() const override { return configs; }
    const UnitBaseValues<TType, TBase>& Values() const override {
        return baseValues ? baseValues->Value() : empty_;
    }
    // The dusk:: is needed because this method's name hides the type inside the class.
    const dusk::RankModifiers& RankModifiers() const override {
        return rankModifiers ? rankModifiers->Value() : emptyRanks_;
    }
    double StatGrowth() const override { return statGrowth; }

  private:
    // Members rather than locals, so the references returned in place of an unnamed asset stay
    // valid as long as this object.
    UnitBaseValues<TType, TBase> empty_;
    dusk::RankModifiers emptyRanks_;
};

}  // namespace dusk
