#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/Reset.h"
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
    RectTransform& rt = RectOf(object());
    rt.canvasHere = this;
    rt.canvasOff = false;
    rt.MarkChanged(RectTransform::kStructureChange);
    UiSystem::Register(*this);
}

void Canvas::OnDisable() {
    if (auto* rt = FindRect(object())) {
        rt->canvasHere = nullptr;
        rt->canvasOff = !enabled();
        rt->MarkChanged(RectTransform::kStructureChange);
    }
    UiSystem::Unregister(*this);
}

void GraphicRaycaster::OnEnable() {
    if (auto* c = GetComponent<Canvas>()) c->raycaster = this;
}
void GraphicRaycaster::OnDisable() {
    if (auto* c = GetComponent<Canvas>(); c && c->raycaster == this) c->raycaster = nullptr;
}

namespace {
int& EnabledGroups() {
    static ProcessValue<int> n;
    return *n;
}
}  // namespace

int CanvasGroup::enabledCount() { return EnabledGroups(); }

void CanvasGroup::OnEnable() {
    RectTransform& rt = RectOf(object());
    rt.group = this;
    rt.MarkChanged(RectTransform::kPlaceChange);
    ++EnabledGroups();
}
void CanvasGroup::OnDisable() {
    if (auto* rt = FindRect(object()); rt && rt->group == this) {
        rt->group = nullptr;
        rt->MarkChanged(RectTransform::kPlaceChange);
    }
    EnabledGroups() = std::max(0, EnabledGroups() - 1);
}

bool CanvasGroup::PollChanges() {
    Seen now{alpha, interactable, blocksRaycasts, ignoreParentGroups};
    if (now == seen_) return false;
    seen_ = now;
    return true;
}

// A mask adds a clip rectangle to its canvas's placed list: a structure change.
void RectMask::OnEnable() {
    RectTransform& rt = RectOf(object());
    rt.mask = this;
    rt.MarkChanged(RectTransform::kStructureChange);
}
void RectMask::OnDisable() {
    if (auto* rt = FindRect(object()); rt && rt->mask == this) {
        rt->mask = nullptr;
        rt->MarkChanged(RectTransform::kStructureChange);
    }
}

}  // namespace dusk::engine::ui
