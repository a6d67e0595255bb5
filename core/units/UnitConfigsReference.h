#pragma once
// A remote configuration asset holding the config records of a unit family.
#include <algorithm>
#include <vector>

#include "core/config/CheckedRemoteReferenceData.h"
#include "core/units/UnitBaseValuesReference.h"
#include "core/units/UnitConfigs.h"

namespace dusk {

template <class TType, class TConfig>
class UnitConfigsReference : public CheckedRemoteReferenceData<UnitConfigs<TType, TConfig>>,
                             public IUnitConfigProvider<TType, TConfig> {
  public:
    // The collection in use: the remote one while remote values are in use.
    const UnitConfigs<TType, TConfig>& Data() const { return this->Value(); }
    const std::vector<TConfig>& Configs() const { return Data().values; }
    const TConfig* UnitConfig(TType type) const override { return Data().UnitConfig(type); }
    bool TypeExists(TType type) const {
        return std::any_of(Configs().begin(), Configs().end(),
                           [&](const TConfig& c) { return c.Type == type; });
    }
    virtual void Default() {
        for (TType t : EnumMembersAscending<TType>())
            if (!TypeExists(t)) InUse().values.push_back(DefaultByType(t));
    }
    virtual TConfig DefaultByType(TType type) const = 0;

  private:
    UnitConfigs<TType, TConfig>& InUse() { return this->useRemote ? this->remoteData : this->data; }
};

}  // namespace dusk
