#pragma once
// The base records of every kind of a unit family, with a lookup by kind built after loading.
#include <string>
#include <unordered_map>
#include <vector>

#include <boost/describe.hpp>

#include "engine/Log.h"
#include "platform/Record.h"

namespace dusk {

template <class TType, class TClass>
class UnitBaseValues {
  public:
    std::vector<TClass> values;

    const std::vector<TClass>& Values() const { return values; }

    // Indexes `values` by kind, in list order. A second record of one kind is logged and ends
    // the indexing there, as the entries after it cannot be trusted.
    void OnAfterDeserialize() {
        _lookup.clear();
        for (size_t i = 0; i < values.size(); ++i) {
            if (!_lookup.emplace(values[i].Type(), i).second) {
                engine::Log::Error("[UnitBaseValues]: duplicate type ({})",
                                   boost::describe::enum_to_string(values[i].Type(), "?"));
                return;
            }
        }
    }

    // The record of a kind, or null with a warning.
    const TClass* UnitBase(TType type) const {
        auto it = _lookup.find(type);
        if (it != _lookup.end() && it->second < values.size() && values[it->second].Type() == type)
            return &values[it->second];
        engine::Log::Warning("[{}.{}]: value not found for type ({})", "UnitBaseValues", "UnitBase",
                             boost::describe::enum_to_string(type, "?"));
        return nullptr;
    }

    BOOST_DESCRIBE_CLASS(UnitBaseValues, (), (values), (), ())

  private:
    std::unordered_map<TType, size_t> _lookup;
};

template <class TType, class TClass>
constexpr platform::RecordName dusk_record_name(
    platform::RecordTag<UnitBaseValues<TType, TClass>>) {
    return {"UnitBaseValues", platform::kGameLibrary, false};
}

}  // namespace dusk
