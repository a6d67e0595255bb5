#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

namespace dusk::engine::ui {

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get())
        std::erase_if(old->toggles_,
                      [this](const Ref<Toggle>& r) { return !r || r.get() == this; });
    group_ = g;
    if (g && isActiveAndEnabled()) {
        g->toggles_.emplace_back(this);
        if (isOn_) g->NotifyToggleOn(*this);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    ToggleGroup* g = group_.get();
    if (!on && g && !g->allowSwitchOff && isActiveAndEnabled() && notify) {
        // The last toggle on in a group that needs one stays on.
        bool other = false;
        for (auto& r : g->toggles_)
            if (r && r.get() != this && r->isOn_) other = true;
        if (!other) return;
    }
    isOn_ = on;
    if (on && g && isActiveAndEnabled()) g->NotifyToggleOn(*this, notify);
    if (notify) onValueChanged.Raise(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& /*e*/) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::ApplyState() {
    Selectable::ApplyState();
    if (Graphic* g = graphic.get(); g && g->enabled() != isOn_) g->SetEnabled(isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.get()) {
        g->toggles_.emplace_back(this);
        if (isOn_) g->NotifyToggleOn(*this);
    }
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group_.get())
        std::erase_if(g->toggles_, [this](const Ref<Toggle>& r) { return !r || r.get() == this; });
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(),
                       [](const Ref<Toggle>& r) { return r && r->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (r && r->isOn()) out.push_back(r.get());
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle& t, bool notify) {
    auto copy = toggles_;
    for (auto& r : copy) {
        Toggle* o = r.get();
        if (!o || o == &t || !o->isOn_) continue;
        o->isOn_ = false;
        if (notify) o->onValueChanged.Raise(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    auto copy = toggles_;
    for (auto& r : copy) {
        Toggle* o = r.get();
        if (!o || !o->isOn_) continue;
        o->isOn_ = false;
        if (notify) o->onValueChanged.Raise(false);
    }
}

}  // namespace dusk::engine::ui
