#pragma once
// A remote configuration asset holding the config records of a unit family.
#include <algorithm>
#include <vector>

#include "core/ConfigRecordAsset.h"
#include "core/UnitBaseValuesReference.h"
#include "core/UnitConfigs.h"

namespace dusk {

template <class TType, class TConfig>
class UnitConfigsReference : public ConfigRecordAsset<UnitConfigs<TType, TConfig>>,
                             public IUnitConfigProvider<TType, TConfig> {
  public:
    const UnitConfigs<TType, TConfig>& Data() const { return this->data; }
    const std::vector<TConfig>& Configs() const { return this->data.values; }
    const TConfig* UnitConfig(TType type) const override { return this->data.UnitConfig(type); }
    bool TypeExists(TType type) const {
        return std::any_of(Configs().begin(), Configs().end(),
                           [&](const TConfig& c) { return c.Type == type; });
    }
    virtual void Default() {
        for (TType t : EnumMembersAscending<TType>())
            if (!TypeExists(t)) this->data.values.push_back(DefaultByType(t));
    }
    virtual TConfig DefaultByType(TType type) const = 0;
};

}  // namespace dusk
