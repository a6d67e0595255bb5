/*
 * Finds the popup's list provider at creation and has it update on each enable.
 */
#include "inventory/OddsPopupView.h"

#include "engine/SceneObject.h"
#include "inventory/InventoryPooledDataProvider.h"

namespace dusk {

void OddsPopupView::OnCreate() {
    Popup::OnCreate();
    if (!DataProvider) DataProvider = GetComponent<InventoryPooledDataProvider>();
}

void OddsPopupView::OnEnable() {
    Popup::OnEnable();
    // Without an assigned or found provider, nothing is refreshed.
    if (DataProvider) DataProvider->UpdateData(false);
}

}  // namespace dusk
