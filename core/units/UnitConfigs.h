#pragma once
// The config records of a unit family, indexed by kind on demand: a list that has grown since
// the last query is indexed again. Queries may come from worker threads.
#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include <boost/describe.hpp>

#include "core/units/IUnitConfigProvider.h"
#include "platform/Record.h"

namespace dusk {

template <class TType, class TClass>
class UnitConfigs : public IUnitConfigProvider<TType, TClass> {
  public:
    std::vector<TClass> values;

    UnitConfigs() = default;
    explicit UnitConfigs(std::vector<TClass> list) : values(std::move(list)) {}
    UnitConfigs(const UnitConfigs& o) : values(o.values) {}
    UnitConfigs& operator=(const UnitConfigs& o) {
        if (this != &o) {
            std::lock_guard lock(_lookupLock);
            values = o.values;
            _lookup.clear();
        }
        return *this;
    }

    const std::vector<TClass>& Configs() const { return values; }

    // The kind's config or null. Throws std::invalid_argument when two records share a kind.
    const TClass* UnitConfig(TType type) const override {
        std::lock_guard lock(_lookupLock);
        if (_lookup.size() != values.size()) Rebuild();
        auto it = _lookup.find(type);
        // A list replaced by one of the same size is indexed again too.
        if (it != _lookup.end() && values[it->second].Type != type) {
            Rebuild();
            it = _lookup.find(type);
        }
        return it == _lookup.end() ? nullptr : &values[it->second];
    }

    BOOST_DESCRIBE_CLASS(UnitConfigs, (), (values), (), ())

  private:
    void Rebuild() const {
        std::unordered_map<TType, size_t> next;
        for (size_t i = 0; i < values.size(); ++i)
            if (!next.emplace(values[i].Type, i).second)
                throw std::invalid_argument(
                    "an item with the same key has already been added: " +
                    std::string(boost::describe::enum_to_string(values[i].Type, "?")));
        _lookup = std::move(next);
    }

    mutable std::unordered_map<TType, size_t> _lookup;
    mutable std::mutex _lookupLock;
};

template <class TType, class TClass>
constexpr platform::RecordName dusk_record_name(platform::RecordTag<UnitConfigs<TType, TClass>>) {
    return {"UnitConfigs", platform::kGameLibrary, false};
}

// A collection is refused when one of its records would be (see CheckedRemoteReferenceData).
template <class TType, class TClass>
std::string ValidationError(const UnitConfigs<TType, TClass>& configs) {
    if constexpr (requires(const TClass& c) { ValidationError(c); }) {
        for (const TClass& c : configs.values)
            if (std::string why = ValidationError(c); !why.empty()) return why;
    }
    return {};
}

}  // namespace dusk
