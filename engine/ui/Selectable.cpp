#include "engine/ui/Selectable.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace dusk::engine::ui {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    if (CanvasGroup::enabledCount() == 0) return true;
    const SceneObject* o = &object();
    for (RectTransform* rt = FindRect(*o); o;) {
        if (CanvasGroup* g = rt ? rt->group : nullptr) {
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) break;
        }
        // Up through the rect transforms' cached parents while there are any.
        o = o->parent();
        rt = !o ? nullptr : rt ? rt->parentRect() : FindRect(*o);
    }
    return true;
}

bool Selectable::isPressed() const { return pointerDown_ || Time::unscaledTime() < pressedUntil_; }

SelectionState Selectable::state() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    return isPressed() ? SelectionState::Pressed : SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& /*e*/) {
    if (IsInteractable()) pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& /*e*/) { pointerDown_ = false; }

void Selectable::FlashPressed(double seconds) { pressedUntil_ = Time::unscaledTime() + seconds; }

void Selectable::ApplyState() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    SelectionState st = state();
    const Color& tint = st == SelectionState::Normal    ? colors.normal
                        : st == SelectionState::Pressed ? colors.pressed
                                                        : colors.disabled;
    if (!(g->stateTint == tint)) g->stateTint = tint;  // it runs every frame: write on change
}

void Selectable::OnCreate() {
    RectOf(object());
    UiSystem::EnsureInstalled();
    EventSystem::EnsureInstalled();
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { RectOf(object()).selectable = this; }

void Selectable::OnDisable() {
    pointerDown_ = false;
    if (auto* rt = FindRect(object()); rt && rt->selectable == this) rt->selectable = nullptr;
    if (Graphic* g = targetGraphic.get()) g->stateTint = colors.normal;
}

}  // namespace dusk::engine::ui
