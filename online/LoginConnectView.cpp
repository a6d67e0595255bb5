/*
 * Runs a routine that steps the label through three dot texts while a flag, set on enable and
 * cleared on disable, stays true. The position is a member, so showing the view again continues
 * the cycle.
 */
#include "online/LoginConnectView.h"

#include "engine/ui/Label.h"

namespace dusk {

void LoginConnectView::OnEnable() {
    Behaviour::OnEnable();
    _animate = true;
    StartRoutine(Dots(), "Dots");
}

void LoginConnectView::OnDisable() {
    Behaviour::OnDisable();
    _animate = false;
}

engine::Routine<> LoginConnectView::Dots() {
    static constexpr const char* kDots[] = {".", "...", "....."};
    while (_animate) {
        if (engine::ui::Label* label = LoadingDots.get()) label->text = kDots[index];
        index = static_cast<int8_t>((index + 1) % 3);
        co_await engine::Seconds(UpdateDelay);
    }
}

}  // namespace dusk
