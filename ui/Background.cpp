#include "ui/Background.h"

#include <algorithm>
#include <vector>

#include "engine/Reset.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/ConfirmationController.h"
#include "ui/ConfirmationView.h"

namespace dusk {

namespace {

// The backdrops on screen, in the order they were shown.
std::vector<engine::Ref<Background>>& Shown() {
    static engine::ProcessValue<std::vector<engine::Ref<Background>>> shown;
    std::erase_if(*shown, [](const engine::Ref<Background>& b) { return !b; });
    return *shown;
}

// The shared question dialog draws over every popup: Escape is not for the ones beneath it.
bool QuestionOpen() {
    ConfirmationController* c = ConfirmationController::Instance();
    ConfirmationView* view = c ? c->helper.ConfirmationView.get() : nullptr;
    return view && view->isActiveAndEnabled();
}

}  // namespace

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

void Background::OnTick() {
    using engine::Input;
    using engine::Key;
    if (!Input::GetKeyDown(Key::Escape) || Input::keyboardCaptured() || QuestionOpen()) return;
    const auto& shown = Shown();
    if (shown.empty() || shown.back().get() != this) return;
    Input::ConsumeKeyDown(Key::Escape);
    if (backgroundIsInteractable) OnClick();
}

void Background::ShowBackdrop(bool shown) {
    engine::ui::RectTransform* backdrop = BackgroundTransform.get();
    std::erase_if(Shown(), [this](const engine::Ref<Background>& b) { return b.get() == this; });
    if (!backdrop) return;
    if (shown) Shown().emplace_back(this);
    backdrop->object().SetActive(shown);
    if (!backgroundIsInteractable) return;
    engine::ui::Button* button = backdrop->object().GetComponent<engine::ui::Button>();
    if (!button) return;
    button->onClick.Remove(this, &Background::OnClick);  // listens once at most
    if (shown) button->onClick.Add(this, &Background::OnClick);
}

}  // namespace dusk
