#include "ui/Background.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace dusk {

void Background::Hide() { object().SetActive(false); }

void Background::OnClick() {
    if (ON_CLICK) ON_CLICK();
}

void Background::SetOnClick(std::function<void()> action) { ON_CLICK = std::move(action); }

void Background::OnCreate() {
    Behaviour::OnCreate();
    if (!ON_CLICK) {
        ON_CLICK = [self = engine::Ref<Background>(this)] {
            if (Background* b = self.get()) b->Hide();
        };
    }
}

void Background::OnEnable() {
    Behaviour::OnEnable();
    ShowBackdrop(true);
}

void Background::OnDisable() {
    Behaviour::OnDisable();
    ShowBackdrop(false);
}

void Background::ShowBackdrop(bool shown) {
    engine::ui::RectTransform* backdrop = BackgroundTransform.get();
    if (!backdrop) return;
    backdrop->object().SetActive(shown);
    if (!backgroundIsInteractable) return;
    engine::ui::Button* button = backdrop->object().GetComponent<engine::ui::Button>();
    if (!button) return;
    button->onClick.Remove(this, &Background::OnClick);  // listens once at most
    if (shown) button->onClick.Add(this, &Background::OnClick);
}

}  // namespace dusk
