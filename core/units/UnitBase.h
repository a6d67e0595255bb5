#pragma once
// The base values of one unit kind, as its base-values asset holds them: stats, portrait, name
// and release date.
#include <regex>
#include <string>

#include <boost/describe.hpp>

#include "core/text/DateFormat.h"
#include "core/time/DateTimeManager.h"

namespace dusk {

// The kind's member name with a space between a lower-case letter and a following capital.
template <class TType>
std::string SpacedTypeName(TType type) {
    static const std::regex split("([a-z])([A-Z])");
    return std::regex_replace(boost::describe::enum_to_string(type, ""), split, "$1 $2");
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
