#include "engine/ui/Graphic.h"

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace dusk::engine::ui {

RectTransform& Graphic::rectTransform() const { return RectOf(object()); }

void Graphic::OnCreate() {
    RectOf(object());
    UiSystem::EnsureInstalled();
}

void Graphic::OnEnable() { RectOf(object()).graphic = this; }

void Graphic::OnDisable() {
    if (auto* rt = FindRect(object()); rt && rt->graphic == this) rt->graphic = nullptr;
}

}  // namespace dusk::engine::ui
