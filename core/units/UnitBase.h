#pragma once
// The base values of one unit kind, as its base-values asset holds them: stats, portrait, name
// and release date.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include "core/text/DateFormat.h"
#include "core/time/DateTimeManager.h"

namespace dusk {

// The name with a space between a lower-case letter and a following capital: "GraveWolf" gives
// "Grave Wolf". Each pair is taken once, left to right ("aBcD" gives "a Bc D").
inline std::string SpaceWords(std::string_view name) {
    auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    std::string out;
    out.reserve(name.size() + 4);
    for (size_t i = 0; i < name.size(); ++i) {
        out += name[i];
        if (i + 1 < name.size() && lower(name[i]) && upper(name[i + 1])) {
            out += ' ';
            out += name[++i];
        }
    }
    return out;
}

// The kind's member name, spaced; empty for a value no member has. Every unit asks for it when
// it is made, so the names of a type are spaced once, at the first call (safe on any thread).
template <class TType>
std::string SpacedTypeName(TType type) {
    using Names = std::vector<std::pair<TType, std::string>>;
    static const Names names = [] {
        Names all;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<TType>>([&](auto e) {
            if (std::none_of(all.begin(), all.end(),
                             [&](const auto& n) { return n.first == e.value; }))
                all.emplace_back(e.value, SpaceWords(e.name));
        });
        return all;
    }();
    for (const auto& [value, name] : names)
        if (value == type) return name;
    return {};
}

template <class TType>
class UnitBase {
  public:
    TType type{};
    std::string portrait;
    double baseDamage = 0;
    double baseHealth = 0;
    double baseMoveSpeed = 0;
    std::string displayName;
    DateFormat releaseDate;

    UnitBase() = default;
    explicit UnitBase(TType kind) : type(kind), baseDamage(1), baseHealth(1), baseMoveSpeed(50) {}
    virtual ~UnitBase() = default;
    UnitBase(const UnitBase&) = default;
    UnitBase& operator=(const UnitBase&) = default;

    virtual TType Type() const { return type; }
    virtual const std::string& Portrait() const { return portrait; }
    double BaseDamage() const { return baseDamage; }
    double BaseHealth() const { return baseHealth; }
    double BaseMoveSpeed() const { return baseMoveSpeed; }
    const DateFormat& ReleaseDate() const { return releaseDate; }
    std::string DisplayName() const {
        return displayName.empty() ? SpacedTypeName(type) : displayName;
    }
    // Released once the eastern clock reaches midnight of the release date.
    bool Released() const { return DateTimeManager::EstNow() >= releaseDate.Midnight(); }

    BOOST_DESCRIBE_CLASS(UnitBase, (),
                         (type, portrait, baseDamage, baseHealth, baseMoveSpeed, displayName,
                          releaseDate),
                         (), ())
};

}  // namespace dusk
