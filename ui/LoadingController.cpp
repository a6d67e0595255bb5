/*
 * Static calls set a flag on the current controller, and its tick copies that flag to the overlay.
 */
#include "ui/LoadingController.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace dusk {

void LoadingController::Activate() { Set(true); }

void LoadingController::Deactivate() { Set(false); }

void LoadingController::Set(bool on) {
    LoadingController* c = Instance();
    if (!c) {
        engine::Log::Error("LoadingController: no loading overlay in the scene");
        return;
    }
    // The flag is not a count: after two calls of Activate, one Deactivate hides the overlay.
    c->active = on;
}

void LoadingController::OnCreate() {
    *instance = this;
    container = object().childCount() > 0 ? &object().child(0) : nullptr;
}

void LoadingController::OnTick() {
    engine::SceneObject* overlay = container.get();
    if (overlay && overlay->activeSelf() != active) overlay->SetActive(active);
}

}  // namespace dusk
