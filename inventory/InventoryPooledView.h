#pragma once
// The base of the item list cells: draws once when handed its entry (one bag slot) and does its
// screen's action when pressed. Only InventoryPooledData entries are taken.
#include <memory>

#include "engine/Ref.h"
#include "inventory/ListRowView.h"

namespace dusk {

namespace engine::ui {
class Button;
}
class BagSlot;
class ItemNotificationView;

class InventoryPooledView : public ListRowView {
  public:
    engine::Ref<engine::ui::Button> Button;  // the one on this object, found when created
    engine::Ref<ItemNotificationView> notificationView;

    // The entry's slot (null before any entry).
    std::shared_ptr<BagSlot> Slot() const;

    // Throws std::bad_cast for an entry of another kind, keeping the one before.
    void SetData(std::shared_ptr<ListEntry> data) override;
    void PressedButton() override;
    void OnCreate() override;
};

}  // namespace dusk
