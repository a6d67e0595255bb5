/*
 * Runs after the base update, so defaultText has the last word on the price label while the button
 * is disabled.
 */
#include "shop/ShopItemViewDefaultText.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace dusk {

void ShopItemViewDefaultText::FrameUpdate() {
    ShopItemView::FrameUpdate();
    const engine::ui::Button* button = Button.get();
    if (button && !button->interactable)
        if (engine::ui::Label* label = PriceText.get()) label->text = defaultText;
}

}  // namespace dusk
