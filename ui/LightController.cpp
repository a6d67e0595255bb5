/*
 * Compares the setting with the sprite renderer's state at each tick and writes only on a
 * difference; without a renderer it does nothing.
 */
#include "ui/LightController.h"

#include "core/settings/SettingsManager.h"
#include "engine/SceneObject.h"
#include "engine/fx/SpriteRenderer.h"

namespace dusk {

void LightController::OnCreate() { image = object().GetComponent<engine::SpriteRenderer>(); }

void LightController::OnTick() {
    if (!image) return;
    const bool on = SettingsManager::NightLight();
    if (image->enabled() != on) image->SetEnabled(on);
}

}  // namespace dusk
