#pragma once
// Switches the menu's page canvases and decorations while the player swipes between pages:
// every page the swipe passes over is drawn, and only the page it ends on stays drawn.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
}
namespace dusk::engine::ui {
class Canvas;
class RectTransform;
}  // namespace dusk::engine::ui

namespace dusk {

class MenuView : public engine::Behaviour {
  public:
    // The campaign page's position.
    static constexpr int kCampaignPage = 2;

    std::vector<engine::Ref<engine::ui::Canvas>> MenuCanvases;  // one per page position
    engine::Ref<engine::SceneObject> CampaignMapViewK1, CampaignMapViewK2;
    engine::Ref<engine::SceneObject> CharacterAnimation, MinionAnimations, VampireAnimation;
    engine::Ref<engine::ui::RectTransform> ContentBackground;
    float ContentHeightTime = 0.25f;

    // Page positions, not identifiers.
    void OnPageChange(int prevPage, int nextPage);
    void OnPageChangeEnd(int page);
    // Animates the content background to a new height.
    void ChangeBackgroundHeight(float height);
    // The step of that animation.
    void ChangeHeight(engine::Vec2 size);
};

}  // namespace dusk
