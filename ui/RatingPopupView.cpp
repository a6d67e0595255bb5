#include "ui/RatingPopupView.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "platform/app/Links.h"
#include "ui/DialogLayout.h"

namespace dusk {

engine::SceneObject& RatingPopupView::Build(engine::SceneObject& parent) {
    engine::SceneObject& window = DialogLayout::Build(
        parent, "RatingPopup", "Enjoying Duskbinder?",
        "A rating on the store helps the game grow.\n\nIt only takes a moment.", true);
    auto& view = window.AddComponent<RatingPopupView>();
    DialogLayout::AddButton(window, "NotNow", "Not now", 0).onClick.AddLambda([&view] {
        view.Hide();
    });
    DialogLayout::AddButton(window, "Rate", "Rate now", 1).onClick.AddLambda([&view] {
        view.PressedRate();
    });
    return window;
}

void RatingPopupView::Open(std::function<void()> closed) {
    ReportClosed();
    closed_ = std::move(closed);
    Show();
}

void RatingPopupView::PressedRate() {
    platform::Links::OpenStorePage();
    Hide();
}

void RatingPopupView::OnDisable() {
    Popup::OnDisable();
    ReportClosed();
}

void RatingPopupView::ReportClosed() {
    if (auto closed = std::exchange(closed_, {})) closed();
}

}  // namespace dusk
