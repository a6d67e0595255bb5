/*
 * Binds a tile to a bag slot and shows the level of the item in it.
 */
#include "inventory/MinionCardButton.h"

#include <fmt/format.h>

#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "inventory/BagSlot.h"
#include "inventory/Item.h"

namespace dusk {

void ShowSlot(engine::Behaviour& view, const BagSlot* slot, engine::ui::Label* label) {
    // A null slot hides the whole object; a slot without an item stays visible with an empty
    // label.
    view.object().SetActive(slot != nullptr);
    if (label) label->text = slot && slot->Item ? fmt::format("Lv {}", slot->Item->Level) : "";
}

void MinionCardButton::Setup(std::shared_ptr<BagSlot> value) {
    slot = std::move(value);
    ShowSlot(*this, slot.get(), label.get());
}

}  // namespace dusk
