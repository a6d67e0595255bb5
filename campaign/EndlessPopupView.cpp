#include "campaign/EndlessPopupView.h"

#include "campaign/EndlessManager.h"

namespace dusk {

void EndlessPopupView::OnEnable() {
    Popup::OnEnable();
    EndlessManager::RestoreView() = false;
}

}  // namespace dusk
