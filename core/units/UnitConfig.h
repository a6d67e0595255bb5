#pragma once
// The remote override of one kind's base values: a number of 0, an empty name and a missing
// date leave the base value in force.
#include <optional>
#include <string>

#include <boost/describe.hpp>

#include "core/text/DateFormat.h"

namespace dusk {

template <class TType>
class UnitConfig {
  public:
    TType Type{};
    double BaseDamage = 0;
    double BaseHealth = 0;
    double BaseMoveSpeed = 0;
    std::string DisplayName;
    std::optional<DateFormat> ReleaseDate;

    UnitConfig() = default;
    explicit UnitConfig(TType type) : Type(type) {}

    BOOST_DESCRIBE_CLASS(UnitConfig, (),
                         (Type, BaseDamage, BaseHealth, BaseMoveSpeed, DisplayName, ReleaseDate),
                         (), ())
};

}  // namespace dusk
