#pragma once
// One reward slot of the endless popup: its cost and time left, the markers of its state, and
// the press that opens the chest popup. A slot without a model is an empty place.
#include <memory>

#include "campaign/endless/EndlessReward.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
}
namespace dusk::engine::ui {
class Button;
class Label;
}  // namespace dusk::engine::ui

namespace dusk {

class EndlessPopupView;

class EndlessRewardView : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Label> Cost, Time;
    engine::Ref<engine::SceneObject> Started, Unlocked, Available;

    const std::shared_ptr<EndlessReward>& Model() const { return _model; }
    void SetModel(std::shared_ptr<EndlessReward> model) { _model = std::move(model); }
    void PressedButton();

    void OnCreate() override;
    void OnTick() override;

  private:
    std::shared_ptr<EndlessReward> _model;
    engine::Ref<EndlessPopupView> _endlessView;
    engine::Ref<engine::ui::Button> _button;
};

}  // namespace dusk
