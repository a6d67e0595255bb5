#pragma once
// Where the battle keeps its auto-battle switch in the preferences (1 on, 0 off); the analytics
// report it with every stage.

namespace dusk {

inline constexpr const char* kAutoBattlePreferenceKey = "autobattle";

}  // namespace dusk
