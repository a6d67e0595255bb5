#include "engine/ui/PageSwiper.h"

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace dusk::engine::ui {

int PageSwiper::pageCount() const {
    RectTransform* c = content.get();
    if (!c) return 0;
    int n = 0;
    for (size_t i = 0; i < c->object().childCount(); ++i)
        if (c->object().child(i).activeSelf()) ++n;
    return n;
}

float PageSwiper::PageWidth() const { return RectOf(object()).rect().width; }

void PageSwiper::LayPages() {
    RectTransform* c = content.get();
    if (!c) return;
    float w = PageWidth();
    int k = 0;
    for (size_t i = 0; i < c->object().childCount(); ++i) {
        SceneObject& p = c->object().child(i);
        if (!p.activeSelf()) continue;
        RectTransform& rt = RectOf(p);
        rt.anchorMin = {0, 0};
        rt.anchorMax = {0, 1};
        rt.pivot = {0, 0.5f};
        rt.sizeDelta = {w, 0};
        rt.SetAnchoredPosition({w * static_cast<float>(k++), 0});
    }
    c->anchorMin = {0, 0};
    c->anchorMax = {0, 1};
    c->pivot = {0, 0.5f};
    c->sizeDelta = {w * static_cast<float>(k), 0};
}

void PageSwiper::ChangePage(int index, bool instant) {
    RectTransform* c = content.get();
    int n = pageCount();
    if (!c || n == 0) return;
    index = std::clamp(index, 0, n - 1);
    Tweens::Cancel(tween_);
    LayPages();
    page_ = index;
    onPageChangeBegin.Raise(index);
    float target = -PageWidth() * static_cast<float>(index);
    float from = c->anchoredPosition().x;
    if (instant || transitionTime <= 0) {
        c->SetAnchoredPosition({target, c->anchoredPosition().y});
        onPageChangeEnd.Raise(index);
        return;
    }
    Ref<RectTransform> rc = c;
    tween_ = Tweens::Value(&object(), from, target, transitionTime,
                           [rc](float x) {
                               if (rc) rc->SetAnchoredPosition({x, rc->anchoredPosition().y});
                           })
                 .SetEase(ease)
                 .SetUnscaled()
                 .OnComplete([this, index] { onPageChangeEnd.Raise(index); });
}

void PageSwiper::OnBeginDrag(PointerEventData& e) {
    RectTransform* c = content.get();
    if (!c) return;
    Tweens::Cancel(tween_);
    dragStartX_ = c->anchoredPosition().x;
    RectOf(object()).ScreenPointToLocal(e.pressPosition, dragStartLocal_);
}

void PageSwiper::OnDrag(PointerEventData& e) {
    RectTransform* c = content.get();
    Vec2 local;
    if (!c || !RectOf(object()).ScreenPointToLocal(e.position, local)) return;
    c->SetAnchoredPosition({dragStartX_ + local.x - dragStartLocal_.x, c->anchoredPosition().y});
}

void PageSwiper::OnEndDrag(PointerEventData& e) {
    Vec2 local;
    RectOf(object()).ScreenPointToLocal(e.position, local);
    float dx = local.x - dragStartLocal_.x, w = PageWidth();
    int target = page_;
    if (w > 0 && std::fabs(dx) >= w * swipeThreshold) target += dx < 0 ? 1 : -1;
    if (target < 0 || target >= pageCount()) target = page_;
    ChangePage(target);
}

void PageSwiper::OnCreate() {
    RectOf(object());
    UiSystem::EnsureInstalled();
    EventSystem::EnsureInstalled();
}

void PageSwiper::OnStart() {
    LayPages();
    if (RectTransform* c = content.get())
        c->SetAnchoredPosition({-PageWidth() * static_cast<float>(page_), 0});
}

}  // namespace dusk::engine::ui
