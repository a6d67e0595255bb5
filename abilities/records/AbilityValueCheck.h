#pragma once
// The values a remote ability value may not bring: a number that is not finite, an enumeration
// number outside its enumeration, and a cast speed of 0 or less (it divides the cast timings).
#include <cmath>
#include <string>
#include <type_traits>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include "abilities/Ability.h"
#include "platform/FormatError.h"

namespace dusk::abilities {

using platform::FormatError;

// Empty when the record can be used; otherwise which field is wrong and why.
template <class T>
std::string AbilityValueError(const T& record) {
    std::string error;
    using Members = boost::describe::describe_members<T, boost::describe::mod_public |
                                                             boost::describe::mod_inherited>;
    boost::mp11::mp_for_each<Members>([&](auto m) {
        if (!error.empty()) return;
        const auto& v = record.*m.pointer;
        using V = std::remove_cvref_t<decltype(v)>;
        if constexpr (std::is_floating_point_v<V>) {
            if (!std::isfinite(v)) error = std::string(m.name) + " is not a finite number";
        } else if constexpr (std::is_enum_v<V> &&
                             boost::describe::has_describe_enumerators<V>::value) {
            if (!boost::describe::enum_to_string(v, nullptr))
                error = std::string(m.name) + " is outside its enumeration";
        }
    });
    if constexpr (std::is_base_of_v<TriggerAbility, T>)
        if (error.empty() && !(record.animationSpeedModifier > 0))
            error = "animationSpeedModifier must be above 0";
    return error;
}

}  // namespace dusk::abilities
