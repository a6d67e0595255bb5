#include "ui/PageHelper.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace dusk {

namespace {
// The first entry whose `field` equals `value`, or null.
template <class List, class Field, class Value>
const typename List::value_type* First(const List& list, Field field, Value value) {
    const auto it = std::ranges::find(list, value, field);
    return it == list.end() ? nullptr : &*it;
}
}  // namespace

engine::Routine<> PageHelper::Show(Page type) {
    const PageToggle* entry = First(toggles, &PageToggle::page, type);
    if (!entry)
        throw std::invalid_argument("PageHelper: no toggle for page " +
                                    std::to_string(static_cast<int32_t>(type)));
    // Copied before the toggle's handlers run: they may change the list.
    const Page parent = entry->parent;
    entry->toggle->SetIsOn(true);
    if (parent != Page::None) co_await Show(parent);
}

engine::Routine<> PageHelper::Action(PageAction action) {
    const PageButton* entry = First(buttons, &PageButton::action, action);
    if (!entry) co_return;
    const Page page = entry->page;
    const engine::Ref<engine::ui::Button> button = entry->button;
    co_await Show(page);
    // Lets the page swipe settle before the press.
    co_await engine::Seconds(0.25);
    button->Submit();
}

}  // namespace dusk
