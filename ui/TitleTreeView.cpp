/*
 * Rewrites the label each tick as a sign plus the title captured at creation, so text written to
 * the label later is replaced.
 */
#include "ui/TitleTreeView.h"

#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

namespace dusk {

void TitleTreeView::OnCreate() {
    tmp = object().GetComponent<engine::ui::Label>();
    toggle = object().GetComponent<engine::ui::Toggle>();
    // Taken before any sign is added, so signs never pile up.
    if (tmp) title = tmp->text;
}

void TitleTreeView::OnTick() {
    engine::ui::Label* label = tmp.get();
    if (!label) return;
    std::string text = (toggle && toggle->isOn()) ? "- " : "+ ";
    text += title;
    if (label->text != text) label->text = std::move(text);
}

}  // namespace dusk
