#pragma once
// A local configuration asset holding the base records of a unit family.
#include <algorithm>
#include <vector>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include "core/config/ReferenceData.h"
#include "core/units/UnitBaseValues.h"

namespace dusk {

// Every member of an enumeration, in ascending numeric order.
template <class E>
std::vector<E> EnumMembersAscending() {
    std::vector<E> out;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
        [&](auto d) { out.push_back(d.value); });
    std::sort(out.begin(), out.end());
    return out;
}

template <class TType, class TBase>
class UnitBaseValuesReference : public ReferenceData<UnitBaseValues<TType, TBase>> {
  public:
    // The lookup is built once the asset is loaded.
    void Bind(std::string_view json) override {
        ReferenceData<UnitBaseValues<TType, TBase>>::Bind(json);
        this->data.OnAfterDeserialize();
    }
    const std::vector<TBase>& Values() const { return this->data.values; }
    const TBase* UnitBase(TType type) const { return this->data.UnitBase(type); }
    bool TypeExists(TType type) const {
        return std::any_of(Values().begin(), Values().end(),
                           [&](const TBase& b) { return b.Type() == type; });
    }
    // Appends a default record for every kind the list lacks; the game does not call it. The
    // lookup only sees them after the asset is loaded again.
    virtual void Default() {
        for (TType t : EnumMembersAscending<TType>())
            if (!TypeExists(t)) this->data.values.push_back(DefaultByType(t));
    }
    virtual TBase DefaultByType(TType type) const = 0;
};

}  // namespace dusk
