#pragma once
// The references of the minion upgrade badge; the screens that show it fill them in.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace dusk::engine::ui {
class Image;
class Label;
}  // namespace dusk::engine::ui

namespace dusk {

class MinionUpgradeIndicator : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Image> availableImage;
    engine::Ref<engine::ui::Label> numberAvailable;
    engine::Color upgradeAvailableColor = engine::Color::White();
    engine::Color unlockAvailableColor = engine::Color::White();
    engine::Ref<engine::SceneObject> content;
    engine::Ref<engine::ui::Image> menuIcon;
    int32_t availableUpgrades = 0;
    double currentCurrency = 0;
    engine::RoutineHandle bounceRoutine;
};

}  // namespace dusk
