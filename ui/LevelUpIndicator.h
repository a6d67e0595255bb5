#pragma once
// LevelUpType, LevelUpIndicator: the references of a level-up badge on a menu entry; the
// screens that show it fill them in.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace dusk::engine::ui {
class Image;
class Label;
class Toggle;
}  // namespace dusk::engine::ui

namespace dusk {

enum class LevelUpType : int32_t { All = 0, Necromancer = 1, Minion = 2 };

class LevelUpIndicator : public engine::Behaviour {
  public:
    LevelUpType Type = LevelUpType::All;
    engine::Ref<engine::ui::Image> availableImage;
    engine::Ref<engine::ui::Label> numberAvailable;
    engine::Color upgradeAvailableColor = engine::Color::White();
    engine::Ref<engine::SceneObject> content;
    engine::Ref<engine::ui::Image> menuIcon;
    engine::RoutineHandle bounceRoutine;
    engine::Ref<engine::ui::Toggle> toggle;
};

}  // namespace dusk
