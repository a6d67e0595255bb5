#include "ui/PageHelper.h"

#include <stdexcept>

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace dusk {

engine::Routine<> PageHelper::Show(Page type) {
    const PageToggle* entry = nullptr;
    for (const PageToggle& t : toggles) {
        if (t.page == type) {
            entry = &t;
            break;
        }
    }
    if (!entry)
        throw std::invalid_argument("PageHelper: no toggle for page " +
                                    std::to_string(static_cast<int32_t>(type)));
    // Copied before the toggle's handlers run: they may change the list.
    const Page parent = entry->parent;
    entry->toggle->SetIsOn(true);
    if (parent != Page::None) co_await Show(parent);
}

engine::Routine<> PageHelper::Action(PageAction action) {
    const PageButton* entry = nullptr;
    for (const PageButton& b : buttons) {
        if (b.action == action) {
            entry = &b;
            break;
        }
    }
    if (!entry) co_return;
    const Page page = entry->page;
    const engine::Ref<engine::ui::Button> button = entry->button;
    co_await Show(page);
    // Lets the page swipe settle before the press.
    co_await engine::Seconds(0.25);
    button->Submit();
}

}  // namespace dusk
