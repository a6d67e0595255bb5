#pragma once
// The base of the item tiles: shows one bag slot (the bag's own, shared) and notices each frame
// when the slot changed (another item, amount, rank or level), but not when it was replaced by an
// equal copy.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk {

namespace engine::ui {
class Button;
}
class BagSlot;
class ItemNotificationView;

class BagItemButton : public engine::Behaviour {
  public:
    std::shared_ptr<BagSlot> Slot;  // set by the owner before the tile is enabled
    engine::Ref<ItemNotificationView> notificationView;
    engine::Ref<engine::ui::Button> Button;  // the one on this object, found when created

    const std::shared_ptr<BagSlot>& current() const { return _current; }

    // Rebuilds the snapshot and refreshes.
    virtual void OnSlotDirty();
    // After a change: the badge follows the slot's item.
    virtual void OnSlotUpdate();
    // Marks the slot's item seen; members call it first.
    virtual void PressedButton();
    // Fills unset references from the tile's children by name.
    virtual void OnValidate() {}

    void OnCreate() override;
    void OnTick() override;

  private:
    std::shared_ptr<BagSlot> _current;
};

}  // namespace dusk
