// The four faces of the item tiles (MinionCardButton, MinionFragmentButton, ChestButton,
// MiscButton): what they hide when enabled and redraw each frame.
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "inventory/BagSlot.h"
#include "inventory/ChestButton.h"
#include "inventory/MinionCardButton.h"
#include "inventory/MinionFragmentButton.h"
#include "inventory/MiscButton.h"

namespace dusk {

namespace {

// Switches each image's whole object on or off and skips references that are not set.
void Show(std::initializer_list<const engine::Ref<engine::ui::Image>*> images, bool shown) {
    for (const auto* image : images)
        if (engine::ui::Image* i = image->get()) i->object().SetActive(shown);
}

}  // namespace

void MinionCardButton::UpdateData() {
    if (Slot) DrawCard(*Slot);
}

// The card is redrawn when its slot updates, while the other three tiles redraw on every tick.
void MinionCardButton::OnSlotUpdate() {
    BagItemButton::OnSlotUpdate();
    UpdateData();
}

void MinionCardButton::OnEnable() {
    // The images stay hidden until the next tick shows them. The card is drawn here already
    // because its OnTick does not redraw it.
    Show({&Background, &Portrait, &Frame}, false);
    UpdateData();
}

void MinionCardButton::OnTick() {
    BagItemButton::OnTick();
    Show({&Background, &Portrait, &Frame}, true);
}

void MinionFragmentButton::UpdateData() {
    if (Slot) DrawFragment(*Slot);
}

void MinionFragmentButton::OnEnable() { Show({&Background, &Portrait, &Frame}, false); }

// Drawing comes before showing, so the images reappear with the current slot's content and not
// with what they held when the tile was enabled.
void MinionFragmentButton::OnTick() {
    BagItemButton::OnTick();
    UpdateData();
    Show({&Background, &Portrait, &Frame}, true);
}

void ChestButton::UpdateData() {
    if (Slot) DrawChest(*Slot);
}

// Hides only two images, and OnTick shows the same two; both lists must match or an image would
// stay hidden.
void ChestButton::OnEnable() { Show({&Background, &Portrait}, false); }

void ChestButton::OnTick() {
    BagItemButton::OnTick();
    UpdateData();
    Show({&Background, &Portrait}, true);
}

void MiscButton::UpdateData() {
    if (Slot) DrawMisc(*Slot, false);
}

void MiscButton::OnEnable() { Show({&Background, &Portrait}, false); }

// Same order as the other tiles: base tick, redraw, then show. Without a slot the redraw does
// nothing, but the images are still shown.
void MiscButton::OnTick() {
    BagItemButton::OnTick();
    UpdateData();
    Show({&Background, &Portrait}, true);
}

}  // namespace dusk
