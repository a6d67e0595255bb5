#pragma once
// SerializableDictionary and its SerializableKeyPair: a dictionary that can be stored where only
// lists can. The pair list is the stored form and the dictionary the working form.
// OnBeforeSerialize writes the entries into the list; OnAfterDeserialize rebuilds the entries
// from the list's valid pairs. A pair whose key is null, an empty string or repeated stays in
// the list, flagged invalid, and is left out.
#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <boost/describe/class.hpp>

namespace dusk::plover_serializable_collections {

namespace detail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsSmartPointer : std::false_type {};
template <class T>
struct IsSmartPointer<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsSmartPointer<std::unique_ptr<T>> : std::true_type {};

// A key no entry may have: null (for key types that can be null) or an empty string.
template <class K>
bool IsUnusableKey(const K& key) {
    if constexpr (std::is_pointer_v<K> || IsSmartPointer<K>::value) {
        return key == nullptr;
    } else if constexpr (IsOptional<K>::value) {
        return !key.has_value() || IsUnusableKey(*key);
    } else if constexpr (std::is_convertible_v<const K&, std::string_view>) {
        return std::string_view(key).empty();
    } else {
        return false;
    }
}
}  // namespace detail

template <class TKey, class TValue>
struct SerializableKeyPair {
    TKey Key{};
    TValue Value{};
    bool IsValid = false;

    SerializableKeyPair() = default;
    SerializableKeyPair(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}

    // Valid when the key is usable and occurs exactly once among `keys` (every pair's key of
    // the list, this pair's own included).
    void Validate(std::span<const TKey> keys) {
        IsValid = !detail::IsUnusableKey(Key) && std::count(keys.begin(), keys.end(), Key) == 1;
    }

    BOOST_DESCRIBE_CLASS(SerializableKeyPair, (), (Key, Value, IsValid), (), ())
};

template <class TKey, class TValue>
class SerializableDictionary : public std::unordered_map<TKey, TValue> {
  public:
    using Map = std::unordered_map<TKey, TValue>;
    using Pair = SerializableKeyPair<TKey, TValue>;

    std::vector<Pair> pairs;

    SerializableDictionary() = default;

    // Each entry updates the first pair of its key, or is appended. Nothing is removed: a pair
    // whose key left the dictionary keeps its last value and returns at the next load.
    void OnBeforeSerialize() {
        for (const auto& [key, value] : static_cast<const Map&>(*this)) {
            auto it = std::find_if(pairs.begin(), pairs.end(),
                                   [&](const Pair& p) { return p.Key == key; });
            if (it != pairs.end()) {
                it->Value = value;
            } else {
                pairs.emplace_back(key, value);
            }
        }
    }

    // The entries become exactly the valid pairs of the list.
    void OnAfterDeserialize() {
        Map::clear();
        std::vector<TKey> keys;
        keys.reserve(pairs.size());
        for (const Pair& p : pairs) keys.push_back(p.Key);
        for (Pair& p : pairs) {
            p.Validate(keys);
            if (p.IsValid) Map::emplace(p.Key, p.Value);
        }
    }

    BOOST_DESCRIBE_CLASS(SerializableDictionary, (), (pairs), (), ())
};

}  // namespace dusk::plover_serializable_collections
