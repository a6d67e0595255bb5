#include "ui/MenuButton.h"

#include "engine/SceneObject.h"
#include "engine/ui/PageSwiper.h"
#include "engine/ui/Toggle.h"

namespace dusk {

void MenuButton::OnValueChanged(bool value) {
    engine::ui::PageSwiper* swiper = ScrollSnap.get();
    if (!value || !swiper) return;
    // Switched on by a swipe that ended on this page: the page is already shown.
    if (swiper->currentPage() == Page && !swiper->isChanging()) return;
    swiper->ChangePage(Page);
}

void MenuButton::OnCreate() {
    toggle = object().GetComponent<engine::ui::Toggle>();
    if (engine::ui::Toggle* t = toggle.get())
        t->onValueChanged.Add(this, &MenuButton::OnValueChanged);
}

void MenuButton::OnStart() {
    if (toggle && toggle->isOn())
        if (engine::ui::PageSwiper* swiper = ScrollSnap.get()) swiper->ChangePage(Page, true);
}

void MenuButton::OnTick() {
    const bool on = toggle && toggle->isOn();
    if (engine::SceneObject* b = Background.get()) b->SetActive(!on);
    if (engine::SceneObject* s = Selected.get()) s->SetActive(on);
}

void MenuButton::OnDestroy() {
    if (engine::ui::Toggle* t = toggle.get())
        t->onValueChanged.Remove(this, &MenuButton::OnValueChanged);
}

}  // namespace dusk
