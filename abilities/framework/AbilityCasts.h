#pragma once
// Every ability cast of any unit, with the ability's name, for whoever records a battle.
#include <string_view>

#include "engine/Event.h"

namespace dusk::battle {

class AbilitySystem;

struct AbilityCasts {
    static inline engine::StaticEvent<AbilitySystem*, std::string_view> Any;
};

inline void NoteCast(AbilitySystem* system, std::string_view ability) {
    if (system) AbilityCasts::Any.Raise(system, ability);
}

}  // namespace dusk::battle
