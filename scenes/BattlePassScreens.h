#pragma once
// The battle pass screen: the season's heading and countdown, the experience bar and next tier,
// the premium and information buttons, and the scrolling track of tiers with the lock row.
namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class BattlePassScreens {
  public:
    // The screen under `layer`, inactive; its premium button opens `premiumPopup`.
    static engine::SceneObject& Build(engine::SceneObject& layer,
                                      engine::SceneObject& premiumPopup);
};

}  // namespace dusk
