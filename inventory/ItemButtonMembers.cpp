// Members of the tile and cell families with an action of their own: the team pickers and the
// chest preview card.
#include <memory>

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "inventory/BagObject.h"
#include "inventory/InventoryPooledDataProvider.h"
#include "inventory/PreviewMinionChestButton.h"
#include "inventory/TeamMinionCardButton.h"
#include "inventory/TeamMinionCardPooledView.h"

namespace dusk {

namespace {

// The team is the bag the list's filter ignores; null when there is no provider or no such bag is
// set.
BagObject* TeamOf(const engine::Ref<InventoryPooledDataProvider>& provider) {
    return provider ? provider->Filter().Ignore.get() : nullptr;
}

// Takes the slot's item out of the team when it is there, else puts it in; then the list is
// rebuilt at once.
void Pick(const engine::Ref<InventoryPooledDataProvider>& provider, const BagSlot& slot, bool add) {
    BagObject* team = TeamOf(provider);
    // A negative index marks a placeholder, which must not enter the team.
    if (!team || !slot.Item || slot.Item->Index < 0) return;
    if (add)
        team->AddItem(slot.Item, slot.Amount, false);
    else
        team->RemoveItem(slot.Item, slot.Amount, false);
    provider->UpdateData();
}

void SetPressable(const engine::Ref<engine::ui::Button>& button, bool pressable) {
    if (engine::ui::Button* b = button.get()) b->interactable = pressable;
}

}  // namespace

bool TeamMinionCardButton::Pressable() const {
    const BagObject* team = TeamOf(provider);
    if (!team || !Slot || !Slot->Item) return false;
    // Must come before the loop: a picked item would match its own index there and could no longer
    // be pressed to take it out. With index 5 in the team, that item is pressable, another item of
    // index 5 is not, and one of index 8 is.
    if (team->ContainsItem(*Slot->Item)) return true;
    for (const auto& picked : team->Items())
        if (picked->Index == Slot->Item->Index) return false;
    return true;
}

void TeamMinionCardButton::PressedButton() {
    BagItemButton::PressedButton();
    // Asked again at the press, because the button's state is only refreshed once per tick. A true
    // Pressable also means the team exists, which the next line relies on.
    if (!Slot || !Slot->Item || Slot->Item->Index < 0 || !Pressable()) return;
    Pick(provider, *Slot, !TeamOf(provider)->ContainsItem(*Slot->Item));
}

void TeamMinionCardButton::OnCreate() {
    MinionCardButton::OnCreate();
    // A provider that is already set is kept; otherwise it is looked up among the parents.
    if (!provider) provider = object().GetComponentInParent<InventoryPooledDataProvider>(true);
}

void TeamMinionCardButton::OnTick() {
    MinionCardButton::OnTick();
    SetPressable(Button, Pressable());
}

bool TeamMinionCardPooledView::Pressable() const {
    const BagObject* team = TeamOf(provider);
    const auto slot = Slot();
    // Pressable only for adding: with 3 of 4 places taken an item outside the team can be pressed,
    // with 4 of 4 none can.
    return team && slot && slot->Item && team->Count() < team->Size() &&
           !team->ContainsItem(*slot->Item);
}

void TeamMinionCardPooledView::PressedButton() {
    // The base call marks the item seen first, so the mark is made even when there is no team to
    // pick for.
    InventoryPooledView::PressedButton();
    // This shared pointer keeps the slot alive while Pick rebuilds the list.
    const auto slot = Slot();
    if (!slot || !slot->Item || slot->Item->Index < 0 || !TeamOf(provider)) return;
    Pick(provider, *slot, !TeamOf(provider)->ContainsItem(*slot->Item));
}

void TeamMinionCardPooledView::OnCreate() {
    MinionCardPooledView::OnCreate();
    if (!provider) provider = object().GetComponentInParent<InventoryPooledDataProvider>(true);
}

// Polled each tick, since picks made through other cells change the answer for this one.
void TeamMinionCardPooledView::OnTick() { SetPressable(Button, Pressable()); }

void PreviewMinionChestButton::OnValidate() {
    MinionCardButton::OnValidate();
    FillLabel(Amount, object(), "Amount");
}

void PreviewMinionChestButton::OnTick() {
    MinionCardButton::OnTick();
    // An amount of 3 reads "x3"; without a slot the old text stays.
    if (engine::ui::Label* label = Amount.get(); label && Slot)
        label->text = "x" + std::to_string(Slot->Amount);
    // Set after the base tick, so this tint replaces a colour given earlier in the same tick. A
    // rarity without a colour leaves both images as they are.
    if (const auto color = RarityColors::Of(Rarity)) {
        if (engine::ui::Image* types = Types.get()) types->color = *color;
        if (engine::ui::Image* frame = Frame.get()) frame->color = *color;
    }
}

}  // namespace dusk
