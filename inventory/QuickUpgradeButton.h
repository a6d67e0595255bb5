#pragma once
// The quick-upgrade button: pressable once the scan has finished; a press while it runs says
// "Processing" in a floating text.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk {

namespace engine {
class SceneObject;
namespace ui {
class Button;
}
}  // namespace engine

class QuickUpgradeButton : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> Processing, Text;
    std::string FloatingText;  // prefab of the floating text
    engine::Ref<engine::ui::Button> button;

    void PressedButton();

    void OnCreate() override;
    void OnTick() override;
};

}  // namespace dusk
