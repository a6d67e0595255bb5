#include "engine/ui/RecyclingListView.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace dusk::engine::ui {

ScrollView* RecyclingListView::scroll() const { return GetComponent<ScrollView>(); }

void RecyclingListView::SetData(int count, RowBinder bind) {
    bind_ = std::move(bind);
    ReplaceData(count);
}

void RecyclingListView::ReplaceData(int count) {
    count_ = std::max(0, count);
    ScrollView* sv = scroll();
    if (RectTransform* c = sv ? sv->content.get() : nullptr) {
        c->anchorMin = {0, 1};
        c->anchorMax = {1, 1};
        c->pivot = {0.5f, 1};
        float h = count_ > 0 ? static_cast<float>(count_) * (rowHeight + spacing) - spacing : 0;
        c->sizeDelta = {0, h};
        MoveTo(scrollPosition());
    }
    Update(true);
}

void RecyclingListView::RefreshVisible() { Update(true); }

float RecyclingListView::scrollPosition() const {
    ScrollView* sv = scroll();
    RectTransform* c = sv ? sv->content.get() : nullptr;
    return c ? c->anchoredPosition().y : 0;
}

void RecyclingListView::MoveTo(float fromTop) {
    ScrollView* sv = scroll();
    RectTransform* c = sv ? sv->content.get() : nullptr;
    if (!c) return;
    float view = sv->viewRect().rect().height;
    float maxTop = std::max(0.0f, c->sizeDelta.y - view);
    c->SetAnchoredPosition({c->anchoredPosition().x, Clamp(fromTop, 0, maxTop)});
    sv->StopMovement();
}

void RecyclingListView::SetScrollPosition(float fromTop) {
    MoveTo(fromTop);
    Update(false);
}

void RecyclingListView::ScrollToIndex(int index) {
    SetScrollPosition(static_cast<float>(std::max(0, index)) * (rowHeight + spacing));
}

int RecyclingListView::IndexOf(const SceneObject& row) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].get() == &row) return indices_[i];
    return -1;
}

SceneObject* RecyclingListView::RowFor(int index) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (indices_[i] == index) return rows_[i].get();
    return nullptr;
}

void RecyclingListView::Update(bool rebindAll) {
    ScrollView* sv = scroll();
    RectTransform* c = sv ? sv->content.get() : nullptr;
    if (!c) return;
    float stride = std::max(1.0f, rowHeight + spacing);
    float view = sv->viewRect().rect().height;
    int pool = std::min(count_, static_cast<int>(std::ceil(view / stride)) + 2);
    // Grow the pool as the viewport needs; rows never go back to the prefab.
    while (static_cast<int>(rows_.size()) < pool) {
        if (rowPrefab.empty() || !Prefabs::Exists(rowPrefab)) {
            Log::Error("RecyclingListView on '{}': no row prefab '{}'", object().Path(), rowPrefab);
            return;
        }
        SceneObject& row = Prefabs::Instantiate(rowPrefab, &c->object());
        rows_.emplace_back(&row);
        indices_.push_back(-1);
    }
    std::erase_if(rows_, [](const Ref<SceneObject>& r) { return !r; });
    indices_.resize(rows_.size(), -1);
    int first = std::max(0, static_cast<int>(std::floor(scrollPosition() / stride)) - 1);
    first = std::min(first, std::max(0, count_ - pool));
    int last = std::min(count_, first + pool);  // one past
    // Rows already showing a needed index keep it; the others take the indices left over.
    std::vector<bool> shown(static_cast<size_t>(std::max(0, last - first)), false);
    std::vector<bool> keep(rows_.size(), false);
    for (size_t i = 0; i < rows_.size(); ++i) {
        int idx = indices_[i];
        if (idx >= first && idx < last && !shown[static_cast<size_t>(idx - first)]) {
            shown[static_cast<size_t>(idx - first)] = true;
            keep[i] = true;
        }
    }
    int next = first;
    for (size_t i = 0; i < rows_.size(); ++i) {
        SceneObject& row = *rows_[i];
        int index = indices_[i];
        bool changed = false;
        if (!keep[i]) {
            while (next < last && shown[static_cast<size_t>(next - first)]) ++next;
            index = next < last ? next++ : -1;
            if (index >= 0) shown[static_cast<size_t>(index - first)] = true;
            changed = index != indices_[i];
            indices_[i] = index;
        }
        row.SetActive(index >= 0);
        if (index < 0) continue;
        RectTransform& rt = RectOf(row);
        rt.anchorMin = {0, 1};
        rt.anchorMax = {1, 1};
        rt.pivot = {0.5f, 1};
        rt.sizeDelta = {0, rowHeight};
        rt.SetAnchoredPosition({0, -static_cast<float>(index) * stride});
        if ((rebindAll || changed) && bind_) bind_(row, index);
    }
}

void RecyclingListView::OnLateTick() { Update(false); }

}  // namespace dusk::engine::ui
