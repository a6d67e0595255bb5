#include "ui/SafePaddingStretch.h"

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace dusk {

void SafePaddingStretch::OnCreate() {
    rectTransform = &engine::ui::RectOf(object());
    pos = rectTransform->anchoredPosition();
    size = rectTransform->sizeDelta;
}

void SafePaddingStretch::OnTick() {
    engine::ui::RectTransform* target = Target.get();
    engine::ui::RectTransform* self = rectTransform.get();
    if (!target || !self) return;
    const float th = target->size().y;
    const float ty = target->anchoredPosition().y;
    const float sign = Reverse ? 1.0f : -1.0f;
    if (Height) {
        self->SetAnchoredPosition({pos.x, pos.y + sign * 0.5f * th - ty});
        self->sizeDelta = {size.x, Reverse ? size.y - 0.5f * th + ty : size.y - 0.5f * th - ty};
    } else {
        // Pinning the lower edge changes the size: each frame starts again from the element's
        // own size, or it would shrink further every frame.
        self->sizeDelta = size;
        self->SetAnchoredPosition({pos.x, pos.y + sign * 0.5f * th - ty});
        self->SetOffsetMin({self->offsetMin().x, 0});
    }
}

}  // namespace dusk
