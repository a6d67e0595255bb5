/*
 * Polls the toggle on the same object at each tick and tints the icon to match; with either
 * reference empty, the tick does nothing.
 */
#include "ui/InteractableToggle.h"

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace dusk {

void InteractableToggle::OnCreate() { toggle = object().GetComponent<engine::ui::Toggle>(); }

void InteractableToggle::OnTick() {
    engine::ui::Image* icon = Icon.get();
    if (!icon || !toggle) return;
    icon->color = toggle->IsInteractable() ? engine::Color::White() : engine::Color::Black();
}

}  // namespace dusk
