#pragma once
// The build indices of the game's scenes, as the start-up chain and the transitions name them.

namespace dusk {

inline constexpr int kBootScene = 0;
inline constexpr int kMainScene = 1;
inline constexpr int kCampaignBattleScene = 2;
inline constexpr int kLoadingScene = 3;

}  // namespace dusk
