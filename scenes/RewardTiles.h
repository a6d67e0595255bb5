#pragma once
// The seven reward tiles (currency, misc, fragment, minion card, chest, equipment, skin), built
// as the reward lists place them, and a window on the home screen that shows one of each with
// sample rewards: the console command "rewards" opens it.
#include "inventory/views/RewardView.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class RewardTiles {
  public:
    static constexpr float kTileWidth = 150;
    static constexpr float kTileHeight = 190;

    // The pip groups every ranked tile gets: enough for the highest authored rank.
    static int RankGroups();

    // The grid "Tiles" the tiles are laid out in, under `parent`, empty.
    static engine::SceneObject& BuildGrid(engine::SceneObject& parent);
    // One tile of each kind under `parent`, named after its view, laid out in a grid.
    static void BuildAll(engine::SceneObject& parent);
    // A reward view's tile maker: the tile of `tile`'s kind, hidden, in the view's grid.
    static void MakeTile(quest::RewardView& view, quest::RewardView::Tile tile);
    // Fills the tiles below `parent` with one sample reward each.
    static void ShowSamples(engine::SceneObject& parent);

    // The window "RewardTilesPopup" under `popups`, inactive, with a close button.
    static engine::SceneObject& BuildWindow(engine::SceneObject& popups);
    static void RegisterCommand();
};

}  // namespace dusk
