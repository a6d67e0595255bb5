/*
 * Keeps one process-wide reference to the popup, set by OnCreate or by a scene search in Instance,
 * and hides the popup on each tick without a starter pack on offer.
 */
#include "shop/VladSpecialOffersPopup.h"

#include "engine/Engine.h"
#include "engine/Reset.h"
#include "shop/VladSpecialOffersManager.h"

namespace dusk {

namespace {
engine::ProcessValue<engine::Ref<VladSpecialOffersPopup>> instance;
}

VladSpecialOffersPopup* VladSpecialOffersPopup::Instance() {
    if (VladSpecialOffersPopup* p = instance->get()) return p;
    // A failed search stores null, so the next call searches again.
    VladSpecialOffersPopup* found = engine::Engine::FindObjectOfType<VladSpecialOffersPopup>(true);
    *instance = found;
    return found;
}

void VladSpecialOffersPopup::OnCreate() {
    Popup::OnCreate();
    *instance = this;
}

void VladSpecialOffersPopup::OnTick() {
    if (!VladSpecialOffersManager::StarterPackOffered()) Hide();
}

}  // namespace dusk
