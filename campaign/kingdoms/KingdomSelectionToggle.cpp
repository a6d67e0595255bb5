/*
 * Connects a toggle to the selection view above it, asking for this toggle's page when it turns
 * on.
 */
#include "campaign/kingdoms/KingdomSelectionToggle.h"

#include "campaign/kingdoms/KingdomSelectionView.h"
#include "engine/SceneObject.h"
#include "engine/ui/Toggle.h"

namespace dusk {

void KingdomSelectionToggle::OnCreate() {
    if (!_toggle) _toggle = object().GetComponent<engine::ui::Toggle>();
    if (!_kingdomSelectionView)
        _kingdomSelectionView = object().GetComponentInParent<KingdomSelectionView>(true);
    if (engine::ui::Toggle* t = _toggle.get())
        t->onValueChanged.Add(this, &KingdomSelectionToggle::OnValueChanged);
}

void KingdomSelectionToggle::OnDestroy() {
    // Keeps the toggle from calling a destroyed object.
    if (engine::ui::Toggle* t = _toggle.get())
        t->onValueChanged.Remove(this, &KingdomSelectionToggle::OnValueChanged);
}

void KingdomSelectionToggle::OnValueChanged(bool on) {
    // Turning off requests nothing. The view's own syncing uses SetIsOnWithoutNotify, so it does
    // not come back here.
    if (!on) return;
    if (KingdomSelectionView* view = _kingdomSelectionView.get()) view->ShowPage(Index);
}

}  // namespace dusk
