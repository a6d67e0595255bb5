#pragma once
// TypeLookup and its two tables MinionTypeLookup and EnemyTypeLookup: from a unit type to its
// controller template (a prefab name), stored as two parallel lists. The lists are refilled
// from the table before it is stored, and the table from the lists after it is read back.
#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/describe/enum_to_string.hpp>

#include "core/types/EnemyType.h"
#include "core/types/GeneratorType.h"

namespace dusk::battle {

template <class K>
class TypeLookup : public std::map<K, std::string> {
  public:
    std::vector<K> _keys;
    std::vector<std::string> _values;

    void OnBeforeSerialize() {
        _keys.clear();
        _values.clear();
        for (const auto& [k, v] : *this) {
            _keys.push_back(k);
            _values.push_back(v);
        }
    }
    // Pairs up to the shorter list; a key listed twice is a fault of the stored data.
    void OnAfterDeserialize() {
        this->clear();
        const size_t n = std::min(_keys.size(), _values.size());
        for (size_t i = 0; i < n; ++i)
            if (!this->emplace(_keys[i], _values[i]).second)
                throw std::invalid_argument(
                    "type listed twice: " +
                    std::string(boost::describe::enum_to_string(_keys[i], "?")));
    }
};

class MinionTypeLookup : public TypeLookup<GeneratorType> {};
class EnemyTypeLookup : public TypeLookup<EnemyType> {};

}  // namespace dusk::battle
