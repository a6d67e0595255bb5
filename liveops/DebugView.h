#pragma once
// The debug page, opened from the settings screen in their place: the log console, the frame
// overlay, the memory in use, currencies to grant, the chest-gift counter to reset, the
// necromancer's gear tier and every event skin, and the sprite-set tool.
#include "core/types/CurrencyType.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace dusk::engine::ui {
class Label;
}

namespace dusk {

class SpriteLibrarySets;
using SpriteLibrarySetsRef = engine::Ref<SpriteLibrarySets>;

class DebugView : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> SettingsView;  // shown again when the page closes
    engine::Ref<engine::ui::Label> memoryLabel;
    SpriteLibrarySetsRef SpriteLibrarySets;  // what the sprite-set buttons work on

    void PressedDebugConsole();
    void PressedTogglePerformanceOverlay();
    // Nether, Souls, Blood and Hearts; any other currency does nothing.
    void PressedCurrency(CurrencyType type, double amount);
    void PressedResetChest();
    // Head, body, staff and off-hand to `tier`, in that order; a tier is only ever raised.
    void PressedEquipment(int tier);
    // The Halloween skins (id -1) on the four slots and that event's wardrobe skins, then the
    // Christmas ones (id -2).
    void PressedWardrobe();
    // The resident memory of the process in megabytes; 0 when it cannot be read.
    static double MemoryMegabytes();

    void OnTick() override;
    void OnDisable() override;
};

}  // namespace dusk
