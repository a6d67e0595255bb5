/*
 * Switches the image on its own object on or off each tick, depending on whether the label found
 * at creation has text.
 */
#include "ui/TextIconHandler.h"

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace dusk {

void TextIconHandler::OnCreate() {
    image = object().GetComponent<engine::ui::Image>();
    tmp = object().GetComponentInParent<engine::ui::Label>(true);
}

void TextIconHandler::OnTick() {
    engine::ui::Label* label = tmp.get();
    engine::ui::Image* icon = image.get();
    if (!label || !icon) return;
    // Only the image component is switched, and only when its state differs.
    const bool show = !label->text.empty();
    if (icon->enabled() != show) icon->SetEnabled(show);
}

}  // namespace dusk
