#pragma once
// The end of a won tomb battle: records the faction's new level once, names the tomb and its
// reward, and leads back to the stage list, where the reward is paid.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
namespace ui {
class Button;
class Label;
}  // namespace ui
}  // namespace dusk::engine
namespace dusk::quest {
class RewardView;
}

namespace dusk {

class TombsController;

class TombsVictoryView : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> view;  // hidden until the waves are beaten
    engine::Ref<engine::ui::Label> subtitle;
    engine::Ref<quest::RewardView> rewardView;
    engine::Ref<engine::ui::Button> continueBtn;
    engine::Ref<TombsController> popup;

    void OnWavesCompleted();
    void Continue();
    bool Recorded() const { return recorded_; }

    void OnStart() override;
    void OnDestroy() override;

  private:
    bool recorded_ = false;
    bool subscribed_ = false;
};

}  // namespace dusk
