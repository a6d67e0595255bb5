#pragma once
// Value types that save records use beside the C++ built-ins: the date-time, time span and
// decimal of the save stream, a fixed array (distinct from a list) and an insertion-ordered
// dictionary (a stored dictionary keeps its pairs in the order they were added).
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dusk::platform {

// 100-nanosecond ticks since 0001-01-01 00:00 plus the kind of the time. The stream keeps
// both in one 64-bit value: ticks in bits 0-61, the kind in bits 62-63.
struct DateTime {
    enum class Kind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };
    static constexpr int64_t kMaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999
    static constexpr int64_t kTicksPerSecond = 10'000'000;

    int64_t ticks = 0;
    Kind kind = Kind::Unspecified;

    static constexpr DateTime Min() { return {}; }
    static constexpr DateTime Max() { return {kMaxTicks, Kind::Unspecified}; }
    // The stored 64-bit form; FromBinary throws FormatError for ticks out of range.
    int64_t ToBinary() const {
        return static_cast<int64_t>(static_cast<uint64_t>(ticks) |
                                    (static_cast<uint64_t>(kind) << 62));
    }
    static DateTime FromBinary(int64_t raw);

    bool operator==(const DateTime&) const = default;
    auto operator<=>(const DateTime&) const = default;
};

struct TimeSpan {
    int64_t ticks = 0;
    bool operator==(const TimeSpan&) const = default;
    auto operator<=>(const TimeSpan&) const = default;
};

// A 96-bit unsigned integer scaled by 10^-scale (scale 0..28), with a sign. The stream
// stores it as invariant text such as "12.50"; trailing zeros are kept as scale.
struct Decimal {
    uint32_t lo = 0, mid = 0, hi = 0;
    uint8_t scale = 0;
    bool negative = false;

    static Decimal FromInt(int64_t v);
    // Parses "-123.4500"; throws FormatError on anything else or out of range.
    static Decimal Parse(std::string_view text);
    std::string ToString() const;
    double ToDouble() const;
    bool operator==(const Decimal&) const = default;
};

// A fixed-length array of the stream (T[]), as opposed to a list.
template <class T>
struct Array : std::vector<T> {
    using std::vector<T>::vector;
    Array() = default;
    Array(std::vector<T> v) : std::vector<T>(std::move(v)) {}  // NOLINT: a list converts
};

// A dictionary that keeps its pairs in insertion order, as the stream's dictionary does.
template <class K, class V>
class Dictionary {
  public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    Dictionary() = default;
    Dictionary(std::initializer_list<value_type> init) {
        for (auto& p : init) (*this)[p.first] = p.second;
    }

    V& operator[](const K& key) {
        if (auto it = find(key); it != end()) return it->second;
        return items_.emplace_back(key, V{}).second;
    }
    iterator find(const K& key) {
        for (auto it = items_.begin(); it != items_.end(); ++it)
            if (it->first == key) return it;
        return items_.end();
    }
    const_iterator find(const K& key) const {
        for (auto it = items_.begin(); it != items_.end(); ++it)
            if (it->first == key) return it;
        return items_.end();
    }
    bool contains(const K& key) const { return find(key) != end(); }
    bool erase(const K& key) {
        auto it = find(key);
        if (it == end()) return false;
        items_.erase(it);
        return true;
    }
    // Adds unless the key is present, like std::map::emplace.
    std::pair<iterator, bool> emplace(K key, V value) {
        if (auto it = find(key); it != end()) return {it, false};
        items_.emplace_back(std::move(key), std::move(value));
        return {items_.end() - 1, true};
    }
    void clear() { items_.clear(); }
    void reserve(size_t n) { items_.reserve(n); }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    bool operator==(const Dictionary&) const = default;

  private:
    std::vector<value_type> items_;
};

}  // namespace dusk::platform
