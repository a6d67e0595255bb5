#pragma once
// The game's entry: registers its scenes, prefabs and services with the engine.

namespace dusk {

inline constexpr int kBootScene = 0;
inline constexpr int kMainScene = 1;
inline constexpr int kCampaignBattleScene = 2;
inline constexpr int kLoadingScene = 3;

void RegisterGame();

}  // namespace dusk
