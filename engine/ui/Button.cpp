#include "engine/ui/Button.h"

namespace dusk::engine::ui {

void Button::OnPointerClick(PointerEventData& /*e*/) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Raise();
}

void Button::Submit() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    FlashPressed();
    onClick.Raise();
}

}  // namespace dusk::engine::ui
