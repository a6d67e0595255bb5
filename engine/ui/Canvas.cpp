#include "engine/ui/Canvas.h"

#include "engine/SceneObject.h"
#include "engine/fx/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldDraw.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace dusk::engine::ui {

bool Canvas::isRootCanvas() const {
    SceneObject* p = object().parent();
    return !p || !p->GetComponentInParent<Canvas>();
}

Canvas* Canvas::sortingCanvas() {
    if (overrideSorting || isRootCanvas()) return this;
    SceneObject* p = object().parent();
    Canvas* up = p ? p->GetComponentInParent<Canvas>() : nullptr;
    return up ? up->sortingCanvas() : this;
}

Affine2 Canvas::ToScreen() const {
    const Canvas* root = this;
    for (SceneObject* p = object().parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>()) root = c;
    if (root->renderMode == RenderMode::ScreenSpace) return {};
    Camera* cam = root->worldCamera ? root->worldCamera.get() : Camera::main();
    return cam ? WorldToScreenMatrix(*cam) : Affine2{};
}

RectTransform& Canvas::rectTransform() const { return RectOf(object()); }

void Canvas::OnCreate() {
    static uint64_t seq = 0;
    creationSeq = ++seq;
    RectTransform& rt = RectOf(object());
    if (renderMode == RenderMode::ScreenSpace && isRootCanvas()) {
        rt.anchorMin = rt.anchorMax = {0, 0};
        rt.pivot = {0.5f, 0.5f};
        rt.sizeDelta = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
        rt.SetAnchoredPosition(rt.sizeDelta * 0.5f);
    }
}

void Canvas::OnEnable() {
    RectOf(object()).canvasHere = this;
    RectOf(object()).canvasOff = false;
    UiSystem::Register(*this);
}

void Canvas::OnDisable() {
    if (auto* rt = FindRect(object())) {
        rt->canvasHere = nullptr;
        rt->canvasOff = !enabled();
    }
    UiSystem::Unregister(*this);
}

void GraphicRaycaster::OnEnable() {
    if (auto* c = GetComponent<Canvas>()) c->raycaster = this;
}
void GraphicRaycaster::OnDisable() {
    if (auto* c = GetComponent<Canvas>(); c && c->raycaster == this) c->raycaster = nullptr;
}

void CanvasGroup::OnEnable() { RectOf(object()).group = this; }
void CanvasGroup::OnDisable() {
    if (auto* rt = FindRect(object()); rt && rt->group == this) rt->group = nullptr;
}

void RectMask::OnEnable() { RectOf(object()).mask = this; }
void RectMask::OnDisable() {
    if (auto* rt = FindRect(object()); rt && rt->mask == this) rt->mask = nullptr;
}

}  // namespace dusk::engine::ui
