#pragma once
// One difficulty of a kingdom on the selection screen: locked, open with its next stage, or
// completed. Redrawn when the shown kingdom changes.
#include <cstdint>

#include "core/types/StageDifficulty.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace dusk::engine

namespace dusk {

class KingdomSelectionView;

class KingdomSelectionDifficultyView : public engine::Behaviour {
  public:
    enum class State : int32_t { Locked = 0, Unlocked = 1, Completed = 2 };

    StageDifficulty Difficulty = StageDifficulty::Normal;
    engine::Color Active = engine::Color::White();
    engine::Color Inactive{0.45f, 0.45f, 0.45f, 1};
    engine::Ref<engine::ui::Image> Frame, Icon;
    engine::Ref<engine::ui::Label> Title;
    engine::Ref<engine::SceneObject> Locked, Unlocked, Completed;
    engine::Ref<engine::ui::Label> Stage;
    State _state = State::Locked;
    int32_t _index = -1;
    engine::Ref<KingdomSelectionView> _kingdomSelectionView;  // found among the parents

    void OnCreate() override;
    void OnTick() override;
    void OnDisable() override;

  private:
    void Tint(engine::Color color);
    void Show(State state);
};

}  // namespace dusk
