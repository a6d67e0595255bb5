#pragma once
// The debug page, opened from the settings screen in their place: the log console, the frame
// overlay, the memory in use, currencies to grant and the chest-gift counter to reset.
#include "core/types/CurrencyType.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace dusk::engine::ui {
class Label;
}

namespace dusk {

class DebugView : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> SettingsView;  // shown again when the page closes
    engine::Ref<engine::ui::Label> memoryLabel;

    void PressedDebugConsole();
    void PressedTogglePerformanceOverlay();
    // Nether, Souls, Blood and Hearts; any other currency does nothing.
    void PressedCurrency(CurrencyType type, double amount);
    void PressedResetChest();
    // The resident memory of the process in megabytes; 0 when it cannot be read.
    static double MemoryMegabytes();

    void OnTick() override;
    void OnDisable() override;
};

}  // namespace dusk
