#pragma once
// Presents the chest won in the last endless run; pressed, it flies into the slot list, and on
// landing the list is rebuilt with it and the target bounces.
#include <optional>

#include "core/rewards/RewardConfig.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"

namespace dusk::engine {
class SceneObject;
}
namespace dusk::engine::ui {
class Button;
class Label;
class RectTransform;
}  // namespace dusk::engine::ui
namespace dusk::quest {
class RewardView;
}

namespace dusk {

class Background;
class EndlessPopupView;

class EndlessRewardPopup : public engine::Behaviour {
  public:
    engine::Ref<dusk::EndlessPopupView> EndlessPopupView;
    engine::Ref<engine::SceneObject> Container, Background, OverlayEffect, Congratulations;
    engine::Ref<engine::ui::Label> DescriptionLabel;
    engine::Ref<quest::RewardView> Reward;
    engine::Ref<engine::SceneObject> MoveTarget;
    float MoveTime = 0.5f;
    engine::Ease MoveEaseType = engine::Ease::InQuad;
    engine::Ref<engine::SceneObject> PunchTarget;
    float PunchTime = 0.5f;
    float PunchScale = 0.15f;

    const std::optional<RewardConfig>& Model() const { return _model; }
    void SetModel(std::optional<RewardConfig> model, bool enable);
    void PressedButton();
    bool closing() const { return _closing.IsRunning(); }

    void OnCreate() override;
    void OnEnable() override;

  private:
    void Clear();
    engine::Routine<> Appear();
    engine::Routine<> Close();

    std::optional<RewardConfig> _model;
    engine::RoutineHandle _appearing, _closing;
    engine::Ref<dusk::Background> _background;
    engine::Ref<engine::ui::Button> _button;
};

}  // namespace dusk
